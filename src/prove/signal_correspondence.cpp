// Rounds of candidate checks. Each round encodes the steps with every
// candidate merged into its representative, in a solver of its own.
#include "prove/signal_correspondence.h"

#include "prove/candidate_classes.h"
#include "prove/circuit_trace.h"
#include "prove/sat_gates.h"
#include "prove/word_simulation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

enum class round_outcome { fixpoint, refined, counterexample };

// Random steps simulated past a satisfying model's run, each splitting the
// classes further (refine_by_model): on the retimed copies of s15850.1,
// s38417 and s38584.1, 8 steps cut the SAT calls of signal correspondence
// at depth 1 by 40 to 60 % (s15850.1: 20,056 calls in 230 rounds down to
// 7,928 in 69), the classes proved the same; 16 or 32 steps cut no more.
constexpr int steps_beyond_model = 8;

// A candidate's state in given_up_once: its query ran out of conflicts in
// this round, or already in an earlier one.
constexpr uint8_t retry_next_round = 1;
constexpr uint8_t retried = 2;

// A round's solver, its gates, and the variables of the inputs and of the
// free first-step latches. Every round gets a fresh one: kept across
// rounds, the merged logic of earlier rounds stays in the solver and every
// satisfiable query must assign it too (measured 1.05 to 1.9 times slower
// on s38417 and s38584.1 against themselves and their resynthesised
// copies).
class round_solver {
public:
  round_solver() : gates_(solver_) {}

  sat_gates& gates() { return gates_; }
  CaDiCaL::Solver& solver() { return solver_; }
  // The free value of node n (an input, or a free first-step latch) in
  // step t.
  int free_value(uint32_t n, int t) {
    if (int(free_.size()) <= t) free_.resize(t + 1);
    auto found = free_[t].find(n);
    if (found != free_[t].end()) return found->second;
    const int v = gates_.fresh();
    free_[t].emplace(n, v);
    return v;
  }

private:
  CaDiCaL::Solver solver_;
  sat_gates gates_;
  std::vector<std::unordered_map<uint32_t, int>> free_;
};

// One round: candidates assumed in steps 0 to `last` - 1 and checked in step
// `last`. Steps start from the start states (the base case) or from any
// state (the inductive step). The steps before `last` are encoded whole,
// every candidate constrained equal to its representative, into which its
// readers are merged; of step `last` only the cones of the checked
// candidates are encoded, merged the same way.
class correspondence_round {
public:
  // Only the candidates `focus` marks are checked (every one when it is
  // empty).
  correspondence_round(const aig& circuit, candidate_classes& classes, int last,
                       bool from_start, int conflicts,
                       const std::vector<uint8_t>& focus,
                       const std::vector<uint8_t>& settled, round_solver& own,
                       std::vector<uint8_t>& given_up_once,
                       circuit_trace& counterexample)
      : circuit_(circuit),
        classes_(classes),
        last_(last),
        from_start_(from_start),
        conflicts_(conflicts),
        focus_(focus),
        settled_(settled),
        given_up_once_(given_up_once),
        own_solver_(own),
        solver_(own.solver()),
        gates_(own.gates()),
        counterexample_(counterexample) {
    const uint32_t nodes = circuit.node_count();
    representative_.resize(nodes);
    relation_.resize(nodes);
    for (uint32_t n = 0; n < nodes; ++n) {
      representative_[n] = classes.representative(n);
      relation_[n] = classes.relation(n);
    }
    own_.assign(last + 1, std::vector<int>(nodes, 0));
    for (auto& step : own_) step[0] = sat_gates::false_lit;
  }

  round_outcome run() {
    for (int t = 0; t < last_; ++t)
      for (uint32_t n = 1; n < circuit_.node_count(); ++n) encoded(n, t);
    bool failed = false, changed = false;
    std::vector<uint32_t> failures;
    for (uint32_t n = 1; n < circuit_.node_count(); ++n) {
      if (representative_[n] == n) continue;
      if (!focus_.empty() && !focus_[n]) continue;
      if (!settled_.empty() && settled_[n]) continue;
      if (classes_.representative(n) != representative_[n] ||
          classes_.relation(n) != relation_[n])
        continue;
      encoded(representative_[n], last_);
      const int a = encoded(n, last_);
      const int b = merged(last_, n);
      if (a == b) continue;
      int answer = 20;
      if (b == sat_gates::true_lit)
        answer = query(-a);
      else if (b == sat_gates::false_lit)
        answer = query(a);
      else
        answer = query(differ(a, b));
      if (answer == 20) continue;
      failed = true;
      if (answer != 10) {
        // Out of conflicts: asked once more in the next round, whose
        // solver has other clauses, before it is dropped (one candidate
        // dropped may take thousands with it).
        if (given_up_once_[n] == 0) {
          given_up_once_[n] = retry_next_round;
          continue;
        }
        classes_.drop(n);
        continue;
      }
      if (from_start_ && replay_finds_bad())
        return round_outcome::counterexample;
      failures.push_back(n);
      if (refine_by_model()) changed = true;
    }
    // Runs that split nothing would make the same round again.
    if (failed && !changed)
      for (uint32_t n : failures) classes_.drop(n);
    return failed ? round_outcome::refined : round_outcome::fixpoint;
  }

private:
  int merged(int t, uint32_t n) const {
    const int v = own_[t][representative_[n]];
    return relation_[n] ? -v : v;
  }
  int merged_literal(int t, aig_lit l) const {
    const int v = merged(t, aig_node(l));
    return aig_negated(l) ? -v : v;
  }

  // Node n of step t encoded with everything it reads; its own literal.
  int encoded(uint32_t n, int t) {
    if (own_[t][n] != 0) return own_[t][n];
    std::vector<std::pair<uint32_t, int>> stack{{n, t}};
    auto ready = [&](uint32_t m, int s) {
      if (own_[s][m] != 0) return true;
      stack.push_back({m, s});
      return false;
    };
    while (!stack.empty()) {
      const auto [m, s] = stack.back();
      if (own_[s][m] != 0) {
        stack.pop_back();
        continue;
      }
      const bool constrained = s < last_ && representative_[m] != m;
      if (constrained && !ready(representative_[m], s)) continue;
      int value = 0;
      switch (circuit_.node_kind(m)) {
        case aig::kind::input: value = own_solver_.free_value(m, s); break;
        case aig::kind::latch: {
          const uint32_t l = circuit_.slot(m);
          if (s > 0) {
            const aig_lit next = circuit_.next(l);
            if (!ready(representative_[aig_node(next)], s - 1)) continue;
            value = merged_literal(s - 1, next);
          } else if (!from_start_ || circuit_.start(l) == latch_start::free) {
            value = own_solver_.free_value(m, 0);
          } else {
            value = circuit_.start(l) == latch_start::one
                        ? sat_gates::true_lit
                        : sat_gates::false_lit;
          }
          break;
        }
        case aig::kind::conjunction: {
          const aig_lit f0 = circuit_.fanin0(m), f1 = circuit_.fanin1(m);
          const bool r0 = ready(representative_[aig_node(f0)], s);
          const bool r1 = ready(representative_[aig_node(f1)], s);
          if (!r0 || !r1) continue;
          value = gates_.conj(merged_literal(s, f0), merged_literal(s, f1));
          break;
        }
        case aig::kind::constant: value = sat_gates::false_lit; break;
      }
      own_[s][m] = value;
      if (constrained) equal(value, merged(s, m));
      stack.pop_back();
    }
    return own_[t][n];
  }

  // a <-> b.
  void equal(int a, int b) {
    if (a == b) return;
    for (int sign : {1, -1}) {
      solver_.add(-sign * a);
      solver_.add(sign * b);
      solver_.add(0);
    }
  }

  int query(int a) {
    solver_.assume(a);
    solver_.limit("conflicts", conflicts_);
    return solve_or_stop(solver_);
  }

  // A literal that implies a != b.
  int differ(int a, int b) {
    const int x = gates_.fresh();
    solver_.add(-x);
    solver_.add(a);
    solver_.add(b);
    solver_.add(0);
    solver_.add(-x);
    solver_.add(-a);
    solver_.add(-b);
    solver_.add(0);
    return x;
  }

  // The value of latch l in the first step of the model's run: the
  // model's when the query reads it, else its start value from the start
  // states, else 0.
  bool first_value(uint32_t l) {
    const int v = own_[0][circuit_.latch_node(l)];
    if (v != 0) return gates_.value(v);
    return from_start_ && circuit_.start(l) == latch_start::one;
  }

  // Simulates the model's run (start latches, every step's inputs;
  // whatever is not encoded reads 0) in bit 0 of a word, and 63 runs that
  // differ from it only by random inputs in the last step, which keeps
  // every candidate true before the last step; splits the classes by the
  // values seen, so what they split really fails. Then the 64 runs go on
  // steps_beyond_model steps with random inputs, splitting after each.
  // Returns whether anything was split.
  bool refine_by_model() {
    auto spread = [](bool bit) { return bit ? ~uint64_t{0} : uint64_t{0}; };
    auto model = [&](int v) { return v != 0 && gates_.value(v); };
    word_simulation sim(circuit_, 1);
    for (uint32_t l = 0; l < circuit_.latch_count(); ++l)
      sim.latch_words(l)[0] = spread(first_value(l));
    const uint32_t nodes = circuit_.node_count();
    std::vector<uint64_t> key(nodes, 0);
    for (int t = 0; t <= last_; ++t) {
      for (uint32_t i = 0; i < circuit_.input_count(); ++i) {
        const uint64_t exact = spread(model(own_[t][circuit_.input_node(i)]));
        sim.input_words(i)[0] =
            t < last_ ? exact : (random_.next() & ~uint64_t{1}) | (exact & 1);
      }
      sim.step();
      for (uint32_t n = 0; n < nodes; ++n) {
        const uint64_t mask = classes_.relation(n) ? ~uint64_t{0} : 0;
        key[n] = signature_step(key[n], sim.node_words(n)[0] ^ mask);
      }
    }
    bool changed = classes_.split(key);
    // Every candidate left holds in every step so far of the 64 runs, so a
    // step further that breaks one is a run from states where all the
    // others hold: that candidate fails as surely. Such steps split at
    // once what the rounds after this one would split a step at a time.
    for (int t = 0; t < steps_beyond_model; ++t) {
      for (uint32_t i = 0; i < circuit_.input_count(); ++i)
        sim.input_words(i)[0] = random_.next();
      sim.step();
      for (uint32_t n = 0; n < nodes; ++n) {
        const uint64_t mask = classes_.relation(n) ? ~uint64_t{0} : 0;
        key[n] = sim.node_words(n)[0] ^ mask;
      }
      if (classes_.split(key)) changed = true;
    }
    return changed;
  }

  // The model's run simulated from the start states: whether it makes bad
  // 1 (then it is the counterexample).
  bool replay_finds_bad() {
    circuit_trace trace;
    for (uint32_t l = 0; l < circuit_.latch_count(); ++l)
      trace.start.push_back(first_value(l));
    for (int t = 0; t <= last_; ++t) {
      std::vector<bool> inputs(circuit_.input_count());
      for (uint32_t i = 0; i < circuit_.input_count(); ++i) {
        const int v = own_[t][circuit_.input_node(i)];
        inputs[i] = v != 0 && gates_.value(v);
      }
      trace.inputs.push_back(inputs);
      if (trace_violates(circuit_, trace)) {
        counterexample_ = trace;
        return true;
      }
    }
    return false;
  }

  const aig& circuit_;
  candidate_classes& classes_;
  int last_;
  bool from_start_;
  int conflicts_;
  const std::vector<uint8_t>& focus_;
  const std::vector<uint8_t>& settled_;
  std::vector<uint8_t>& given_up_once_;
  round_solver& own_solver_;
  CaDiCaL::Solver& solver_;
  sat_gates& gates_;
  circuit_trace& counterexample_;
  std::vector<uint32_t> representative_;
  std::vector<uint8_t> relation_;
  std::vector<std::vector<int>> own_;
  random_words random_{0x5eedULL};
};

// The candidates whose check may have changed since `before`: those whose
// steps read, through the logic and the latches, a node whose class changed.
std::vector<uint8_t> affected(const aig& circuit,
                              const candidate_classes& classes,
                              const std::vector<aig_lit>& before, int last) {
  const uint32_t nodes = circuit.node_count();
  std::vector<uint8_t> changed(nodes, 0), dirty(nodes, 0), previous(nodes, 0);
  bool any = false;
  for (uint32_t n = 0; n < nodes; ++n)
    if (classes.replacement(n) != before[n]) changed[n] = 1, any = true;
  if (!any) return changed;
  for (int t = 0; t <= last; ++t) {
    for (uint32_t n = 0; n < nodes; ++n) {
      uint8_t d = changed[n];
      switch (circuit.node_kind(n)) {
        case aig::kind::latch:
          if (t > 0) d |= previous[aig_node(circuit.next(circuit.slot(n)))];
          break;
        case aig::kind::conjunction:
          d |= dirty[aig_node(circuit.fanin0(n))] |
               dirty[aig_node(circuit.fanin1(n))];
          break;
        default: break;
      }
      dirty[n] = d;
    }
    previous.swap(dirty);
  }
  std::vector<uint8_t> focus(nodes, 0);
  for (uint32_t n = 0; n < nodes; ++n)
    focus[n] = previous[n] | previous[classes.representative(n)];
  return focus;
}

std::vector<aig_lit> replacements(const aig& circuit,
                                  const candidate_classes& classes) {
  std::vector<aig_lit> result(circuit.node_count());
  for (uint32_t n = 0; n < circuit.node_count(); ++n)
    result[n] = classes.replacement(n);
  return result;
}

// A hook for tests only, never for users: with ORVANE_TEST_SKIP_REFINEMENT=1
// in the environment, the first round of the inductive step that refines
// the classes is undone and taken for a fixpoint, so that the engine claims
// equalities it has not proved. Tests use it to show that the checker of
// certificates refuses what such an engine hands out.
bool skip_one_refinement() {
  static bool skip = [] {
    const char* value = std::getenv("ORVANE_TEST_SKIP_REFINEMENT");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }();
  return skip;
}

// The candidates whose claims an induction over fewer steps proved
// (`proved`, empty for none) while the classes still make every claim it
// proved: those claims hold in a step whenever they all held in the step
// before (they are inductive over one step among themselves), so their
// queries cannot fail and are not asked. Empty when the classes lost one.
std::vector<uint8_t> settled_by(const candidate_classes& classes,
                                const std::vector<aig_lit>& proved) {
  std::vector<uint8_t> settled(proved.size(), 0);
  for (uint32_t n = 0; n < proved.size(); ++n) {
    const aig_lit claim = proved[n];
    if (claim == aig_literal(n, false)) continue;
    const uint32_t m = aig_node(claim);
    if (classes.representative(n) != classes.representative(m) ||
        classes.relation(n) != (classes.relation(m) != aig_negated(claim)))
      return {};
    settled[n] = 1;
  }
  return settled;
}

// Rounds until one checks every candidate and none fails. After a round
// that split classes, the next checks only the candidates it may have
// touched; a full round confirms.
round_outcome rounds_to_fixpoint(const aig& circuit, candidate_classes& classes,
                                 int last, bool from_start, int conflicts,
                                 const std::vector<aig_lit>& proved_before,
                                 circuit_trace& counterexample) {
  std::vector<uint8_t> focus;  // empty: every candidate
  std::vector<uint8_t> given_up_once(circuit.node_count(), 0);
  const bool may_skip = !from_start && skip_one_refinement();
  for (;;) {
    const std::vector<aig_lit> before = replacements(circuit, classes);
    std::optional<candidate_classes> unrefined;
    if (may_skip) unrefined = classes;
    round_solver own;
    const std::vector<uint8_t> settled = settled_by(classes, proved_before);
    correspondence_round round(circuit, classes, last, from_start, conflicts,
                               focus, settled, own, given_up_once,
                               counterexample);
    const round_outcome r = round.run();
    if (r == round_outcome::counterexample) return r;
    if (r == round_outcome::refined && may_skip) {
      classes = *unrefined;
      return round_outcome::fixpoint;
    }
    if (r == round_outcome::fixpoint) {
      if (focus.empty()) return r;
      focus.clear();
      continue;
    }
    focus = affected(circuit, classes, before, last);
    for (uint32_t n = 0; n < circuit.node_count(); ++n)
      if (given_up_once[n] == retry_next_round) {
        given_up_once[n] = retried;
        focus[n] = 1;
      }
  }
}

bool bad_proved(const aig& circuit, const candidate_classes& classes) {
  if (circuit.bad == aig::false_lit) return true;
  const uint32_t n = aig_node(circuit.bad);
  return classes.representative(n) == 0 && n != 0 &&
         classes.relation(n) == aig_negated(circuit.bad);
}

}  // namespace

correspondence_result prove_by_correspondence(
    const aig& circuit, const random_simulation& simulation, int deepest,
    int candidate_conflicts, const engine_report& report) {
  correspondence_result outcome;
  engine_result& result = outcome.result;
  for (int k = 1; k <= deepest; ++k) {
    if (report) report(k);
    candidate_classes classes(circuit, simulation);
    for (int step = 0; step < k; ++step) {
      if (rounds_to_fixpoint(circuit, classes, step, true, candidate_conflicts,
                             outcome.proved,
                             result.trace) == round_outcome::counterexample) {
        result.answer = engine_result::verdict::fails;
        result.depth = int(result.trace.inputs.size());
        return outcome;
      }
    }
    rounds_to_fixpoint(circuit, classes, k, false, candidate_conflicts,
                       outcome.proved, result.trace);
    outcome.proved = replacements(circuit, classes);
    outcome.classes = classes.class_count();
    outcome.candidates = classes.candidate_count();
    if (bad_proved(circuit, classes)) {
      result.answer = engine_result::verdict::holds;
      result.depth = k;
      return outcome;
    }
  }
  return outcome;
}
