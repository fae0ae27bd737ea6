// The frames, their obligations and their propagation, over two solvers
// that hold one copy each of the transition relation.
#include "prove/reachability.h"

#include "prove/sat_gates.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <queue>
#include <utility>

namespace {

// A cube over the latches: latch l true is l + 1, false is -(l + 1),
// sorted by latch.
using cube = std::vector<int>;

int latch_of(int literal) { return std::abs(literal) - 1; }
bool by_latch(int a, int b) { return latch_of(a) < latch_of(b); }

// The transition relation in one solver: current latches, inputs, their
// next-state literals and bad.
struct transition {
  transition(const aig& circuit, CaDiCaL::Solver& solver) : gates(solver) {
    std::vector<int> lit(circuit.node_count(), 0);
    lit[0] = sat_gates::false_lit;
    auto of = [&](aig_lit l) {
      return aig_negated(l) ? -lit[aig_node(l)] : lit[aig_node(l)];
    };
    for (uint32_t n = 1; n < circuit.node_count(); ++n) {
      switch (circuit.node_kind(n)) {
        case aig::kind::input:
          lit[n] = gates.fresh();
          inputs.push_back(lit[n]);
          break;
        case aig::kind::latch:
          lit[n] = gates.fresh();
          state.push_back(lit[n]);
          break;
        case aig::kind::conjunction:
          lit[n] = gates.conj(of(circuit.fanin0(n)), of(circuit.fanin1(n)));
          break;
        case aig::kind::constant: break;
      }
    }
    for (uint32_t l = 0; l < circuit.latch_count(); ++l)
      next.push_back(of(circuit.next(l)));
    bad = of(circuit.bad);
  }
  int current(int literal) const {
    return literal > 0 ? state[latch_of(literal)] : -state[latch_of(literal)];
  }
  int primed(int literal) const {
    return literal > 0 ? next[latch_of(literal)] : -next[latch_of(literal)];
  }

  sat_gates gates;
  std::vector<int> state, inputs, next;
  int bad = 0;
};

// Thrown when the engine's conflicts are spent: a query stopped so says
// neither sat nor unsat.
struct conflicts_spent {};

struct obligation {
  cube state;
  int level;
  std::vector<bool> inputs;  // into the parent's cube (or making bad 1)
  int parent;                // index of the obligation it leads to, -1 for bad
};

class pdr {
public:
  pdr(const aig& circuit, int frames, const engine_report& report,
      long worn_out, long conflicts)
      : circuit_(circuit),
        frame_bound_(frames),
        report_(report),
        lift_(circuit, lift_solver_),
        worn_out_(worn_out),
        conflict_bound_(conflicts),
        first_conflicts_(sat_work_so_far().conflicts) {
    new_main_solver();
  }

  engine_result run() {
    engine_result result;
    // Depth 0: a start state that is already bad.
    assume_level(0);
    main_solver_->assume(main_->bad);
    if (solve(*main_solver_) == 10) {
      obligations_.push_back({model_state(), 0, model_inputs(), -1});
      return counterexample(0);
    }
    new_frame();
    for (;;) {
      if (report_) report_(top_);
      for (;;) {
        recycle_if_worn();
        assume_level(top_);
        main_solver_->assume(main_->bad);
        if (solve(*main_solver_) != 10) break;
        std::vector<bool> inputs = model_inputs();
        cube lifted = lift(model_state(), inputs, {});
        obligations_.clear();
        obligations_.push_back({lifted, top_, inputs, -1});
        const int failing = block(0);
        if (failing >= 0) return counterexample(failing);
      }
      if (frame_bound_ > 0 && top_ >= frame_bound_) return result;
      new_frame();
      const int inductive = propagate();
      if (inductive > 0) {
        result.answer = engine_result::verdict::holds;
        result.depth = top_;
        // The frame that became empty equals the next one: the cubes of
        // every frame above it.
        for (int j = inductive + 1; j <= top_; ++j)
          result.inductive_cubes.insert(result.inductive_cubes.end(),
                                        frames_[j].begin(), frames_[j].end());
        return result;
      }
    }
  }

private:
  // A query's answer, 10 (sat) or 20 (unsat): one that the bound of
  // conflicts stops throws conflicts_spent instead, so that no caller
  // reads it as either.
  int solve(CaDiCaL::Solver& solver) {
    if (conflict_bound_ == 0) return solve_or_stop(solver);
    const long left =
        conflict_bound_ - (sat_work_so_far().conflicts - first_conflicts_);
    if (left <= 0) throw conflicts_spent{};
    solver.limit("conflicts", int(std::min<long>(left, INT_MAX)));
    const int answer = solve_or_stop(solver);
    if (answer != 10 && answer != 20) throw conflicts_spent{};
    return answer;
  }

  // The transition relation in a new main solver, with a new activation
  // literal per frame and the clauses of the cubes the frames hold.
  void new_main_solver() {
    main_.reset();
    main_solver_ = std::make_unique<CaDiCaL::Solver>();
    main_ = std::make_unique<transition>(circuit_, *main_solver_);
    for (std::size_t j = 1; j < activation_.size(); ++j) {
      activation_[j] = main_->gates.fresh();
      for (const cube& c : frames_[j]) add_clause(c, int(j));
    }
    dead_cubes_ = 0;
  }

  // The clause of a cube pushed to a later frame or subsumed stays in the
  // solver, where it slows every query down; once such clauses number
  // worn_out_ and outnumber the live ones, a new solver gets only the live
  // ones (and leaves the learned clauses of the old one behind).
  void recycle_if_worn() {
    long live = 0;
    for (const auto& frame : frames_) live += long(frame.size());
    if (dead_cubes_ == 0) return;
    if (worn_out_ == 0 || (dead_cubes_ >= worn_out_ && dead_cubes_ > live))
      new_main_solver();
  }

  void add_clause(const cube& c, int level) {
    main_solver_->add(-activation_[level]);
    for (int literal : c) main_solver_->add(-main_->current(literal));
    main_solver_->add(0);
  }

  void new_frame() {
    ++top_;
    frames_.emplace_back();
    activation_.push_back(main_->gates.fresh());
  }

  // F0 is the start states; Fi is every cube blocked at level i or above.
  void assume_level(int level) {
    if (level == 0) {
      for (uint32_t l = 0; l < circuit_.latch_count(); ++l) {
        if (circuit_.start(l) == latch_start::free) continue;
        const int x = main_->state[l];
        main_solver_->assume(circuit_.start(l) == latch_start::one ? x : -x);
      }
      return;
    }
    for (int j = level; j <= top_; ++j) main_solver_->assume(activation_[j]);
  }

  bool meets_start(const cube& c) const {
    for (int literal : c) {
      const latch_start s = circuit_.start(latch_of(literal));
      if (s == latch_start::free) continue;
      if ((s == latch_start::one) != (literal > 0)) return false;
    }
    return true;
  }

  cube model_state() {
    cube c;
    for (uint32_t l = 0; l < circuit_.latch_count(); ++l)
      c.push_back(main_->gates.value(main_->state[l]) ? int(l) + 1
                                                      : -int(l) - 1);
    return c;
  }
  std::vector<bool> model_inputs() {
    std::vector<bool> values;
    for (int v : main_->inputs) values.push_back(main_->gates.value(v));
    return values;
  }

  // The literals of `state` that, with `inputs`, still force the step into
  // `target` (or bad 1 when target is empty).
  cube lift(const cube& state, const std::vector<bool>& inputs,
            const cube& target) {
    for (std::size_t i = 0; i < inputs.size(); ++i)
      lift_solver_.assume(inputs[i] ? lift_.inputs[i] : -lift_.inputs[i]);
    for (int literal : state) lift_solver_.assume(lift_.current(literal));
    if (target.empty())
      lift_solver_.constrain(-lift_.bad);
    else
      for (int literal : target) lift_solver_.constrain(-lift_.primed(literal));
    lift_solver_.constrain(0);
    if (solve(lift_solver_) != 20) return state;
    cube kept;
    for (int literal : state)
      if (lift_solver_.failed(lift_.current(literal))) kept.push_back(literal);
    return kept;
  }

  // Whether no state of F(level-1) outside c steps into c; when it holds,
  // `core` gets the literals of c the refutation used.
  bool relatively_inductive(const cube& c, int level, cube* core) {
    assume_level(level - 1);
    for (int literal : c) main_solver_->assume(main_->primed(literal));
    if (level - 1 > 0) {
      for (int literal : c) main_solver_->constrain(-main_->current(literal));
      main_solver_->constrain(0);
    }
    if (solve(*main_solver_) == 10) return false;
    if (core) {
      core->clear();
      for (int literal : c)
        if (main_solver_->failed(main_->primed(literal)))
          core->push_back(literal);
    }
    return true;
  }

  // A cube of c that is still relatively inductive and misses the start
  // states; `core` is what the query that found c relatively inductive
  // used of it, where the dropping of literals starts.
  cube generalise(const cube& c, int level, cube core) {
    cube best = std::move(core);
    keep_away_from_start(best, c);
    for (std::size_t i = 0; i < best.size() && best.size() > 1;) {
      const int dropped = best[i];
      cube trial = best;
      trial.erase(trial.begin() + i);
      cube core;
      if (!meets_start(trial) && relatively_inductive(trial, level, &core)) {
        keep_away_from_start(core, trial);
        best = core;
        // The literals before the dropped one were tried already.
        i = std::lower_bound(best.begin(), best.end(), dropped, by_latch) -
            best.begin();
      } else {
        ++i;
      }
    }
    return best;
  }

  // Puts back a literal of `from` that excludes the start states, when
  // `c` does not.
  void keep_away_from_start(cube& c, const cube& from) {
    if (!meets_start(c)) return;
    for (int literal : from) {
      if (std::find(c.begin(), c.end(), literal) != c.end()) continue;
      cube trial = c;
      trial.insert(
          std::lower_bound(trial.begin(), trial.end(), literal, by_latch),
          literal);
      if (!meets_start(trial)) {
        c = trial;
        return;
      }
    }
  }

  void add_blocked(const cube& c, int level) {
    for (int j = 1; j <= level; ++j) {
      auto& list = frames_[j];
      const auto end =
          std::remove_if(list.begin(), list.end(),
                         [&](const cube& d) { return subsumes(c, d); });
      dead_cubes_ += list.end() - end;
      list.erase(end, list.end());
    }
    frames_[level].push_back(c);
    add_clause(c, level);
  }

  // Every literal of a is in b (both sorted by latch).
  static bool subsumes(const cube& a, const cube& b) {
    if (a.size() > b.size()) return false;
    return std::includes(b.begin(), b.end(), a.begin(), a.end(),
                         [](int x, int y) {
                           return latch_of(x) < latch_of(y) ||
                                  (latch_of(x) == latch_of(y) && x < y);
                         });
  }

  bool already_blocked(const cube& c, int level) const {
    for (int j = level; j <= top_; ++j)
      for (const cube& d : frames_[j])
        if (subsumes(d, c)) return true;
    return false;
  }

  // Blocks obligation `first` and everything it leads to; the index of an
  // obligation that meets the start states, or -1 when all are blocked.
  int block(int first) {
    using entry =
        std::pair<int, int>;  // level, -index: lowest level first, newest first
    std::priority_queue<entry, std::vector<entry>, std::greater<entry>> queue;
    queue.push({obligations_[first].level, -first});
    while (!queue.empty()) {
      const int index = -queue.top().second;
      queue.pop();
      const cube state = obligations_[index].state;
      const int level = obligations_[index].level;
      if (meets_start(state)) return index;
      if (already_blocked(state, level)) continue;
      cube core;
      if (relatively_inductive(state, level, &core)) {
        cube blocked = generalise(state, level, std::move(core));
        int at = level;
        while (at < top_ && relatively_inductive(blocked, at + 1, nullptr))
          ++at;
        add_blocked(blocked, at);
        if (at < top_) {
          obligations_[index].level = at + 1;
          queue.push({at + 1, -index});
        }
        continue;
      }
      std::vector<bool> inputs = model_inputs();
      cube predecessor = lift(model_state(), inputs, state);
      obligations_.push_back({predecessor, level - 1, inputs, index});
      const int added = int(obligations_.size()) - 1;
      queue.push({level - 1, -added});
      queue.push({level, -index});
    }
    return -1;
  }

  // Pushes every cube that holds one frame further; the level of a frame
  // that becomes empty (equal to the next one: an inductive invariant), 0
  // when none does.
  int propagate() {
    for (int level = 1; level < top_; ++level) {
      const std::vector<cube> list = frames_[level];
      for (const cube& c : list) {
        auto& current = frames_[level];
        if (std::find(current.begin(), current.end(), c) == current.end())
          continue;  // subsumed meanwhile
        if (!relatively_inductive(c, level + 1, nullptr)) continue;
        current.erase(std::find(current.begin(), current.end(), c));
        ++dead_cubes_;
        add_blocked(c, level + 1);
      }
      if (frames_[level].empty()) return level;
    }
    return 0;
  }

  engine_result counterexample(int index) {
    engine_result result;
    result.answer = engine_result::verdict::fails;
    const cube& start = obligations_[index].state;
    std::vector<int8_t> chosen(circuit_.latch_count(), -1);
    for (int literal : start) chosen[latch_of(literal)] = literal > 0;
    for (uint32_t l = 0; l < circuit_.latch_count(); ++l) {
      bool value = false;
      if (circuit_.start(l) == latch_start::one)
        value = true;
      else if (circuit_.start(l) == latch_start::free)
        value = chosen[l] == 1;
      result.trace.start.push_back(value);
    }
    for (int i = index; i >= 0; i = obligations_[i].parent)
      result.trace.inputs.push_back(obligations_[i].inputs);
    result.depth = int(result.trace.inputs.size());
    return result;
  }

  const aig& circuit_;
  int frame_bound_;
  const engine_report& report_;
  std::unique_ptr<CaDiCaL::Solver> main_solver_;
  CaDiCaL::Solver lift_solver_;
  std::unique_ptr<transition> main_;  // over *main_solver_
  transition lift_;
  long worn_out_;
  long conflict_bound_;  // 0: none
  long first_conflicts_;
  long dead_cubes_ = 0;  // clauses of cubes gone from their frame
  int top_ = 0;
  std::vector<std::vector<cube>> frames_{
      1};  // frames_[0] unused (the start states)
  std::vector<int> activation_{0};
  std::vector<obligation> obligations_;
};

}  // namespace

engine_result prove_by_reachability(const aig& circuit, int frames,
                                    const engine_report& report, long worn_out,
                                    long conflicts) {
  try {
    return pdr(circuit, frames, report, worn_out, conflicts).run();
  } catch (const conflicts_spent&) {
    return {};  // unknown
  }
}
