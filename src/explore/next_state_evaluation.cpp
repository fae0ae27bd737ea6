// Next-state evaluation: the successor cases of a state.
//
// Evaluation never touches the automaton's own equations: it simplifies
// working equations (case_split_forest) in the automaton's manager. Starting
// from the equations restricted by the state, it splits a case on one
// implicant f of the first non-constant equation (deepest first, by late
// date) until every equation is a constant; each final case gives an input
// condition, a next state and output values.
//
// The tree of splits is walked depth first, each split undone on the way
// back, so that one set of working equations serves every case, however many
// cases a state has; the final cases are then numbered as a breadth-first
// walk meets them: shallower cases first, the half where the product holds
// before the others. Among cases of one depth, the order of a breadth-first
// walk is the order of the depth-first one, so a stable ordering by depth
// numbers them.
//
// Every case is restricted by a cube, so that restriction is an exact
// cofactor: a single literal splits into f and not f, while a product of two
// or more literals splits into f, then one case per product of the disjoint
// cover of not f (Bdd_sop_0), in its order. Restricting by the negation of a
// product, which is no cube, would only bound the equations and give wrong
// constants.
#include "explore/next_state_evaluation.h"
#include "explore/work_budget.h"

#include "explore/case_split_forest.h"
#include "explore/literal_cubes.h"
#include "run/run_interruption.h"

#include <climits>
#include <cstdint>
#include <deque>
#include <iostream>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

// What evaluation keeps from one call to the next while the forest is
// unchanged: the working equations, and the cubes of the next states and
// output values met so far.
struct evaluation_workspace {
  explicit evaluation_workspace(b_automaton& automaton)
      : equations(*automaton.wood),
        next_states(automaton.manager_associe(), 0),
        outputs(automaton.manager_associe(), automaton.layout().output(0)) {}

  case_split_forest equations;
  literal_cubes next_states;
  literal_cubes outputs;
};

namespace {

struct too_many_splits {};

// Walks the tree of splits depth first over one set of working equations,
// undoing each split on the way back, and collects the final cases.
class case_splitter {
public:
  case_splitter(vorbel_manager* manager, evaluation_workspace& workspace,
                int state_count, int first_output, int output_count,
                successor_cases& cases, const case_filter& filter,
                long most_steps, long most_nodes)
      : manager_(manager),
        workspace_(workspace),
        equations_(workspace.equations),
        state_count_(state_count),
        first_output_(first_output),
        output_count_(output_count),
        cases_(cases),
        filter_(filter),
        most_steps_(most_steps),
        most_nodes_(most_nodes) {}

  // `node`: this case's node in the tree of splits; `constant_prefix`: how
  // many equations of the latest-date order are known constant on this
  // branch.
  void split(int node, std::size_t constant_prefix, int depth) {
    const bdd f = equations_.next_split(constant_prefix);
    if (manager_->Bdd_is_one_tautologic(f)) {
      add_final_case(node, depth);
      return;
    }
    // One pass over the equations tells whether they are all constants
    // and, if so, their values.
    if (filter_ &&
        constant_values(state_count_, state_count_, nullptr, values_,
                        nullptr) &&
        constant_values(first_output_, output_count_, nullptr, output_values_,
                        nullptr)) {
      // Every case below has this next state and these outputs.
      const bdd& next_state = workspace_.next_states.cube(values_);
      const bdd& outputs = workspace_.outputs.cube(output_values_);
      switch (filter_(next_state, outputs)) {
        case case_interest::none: return;
        case case_interest::first_only:
          add_first_case_below(node, f, constant_prefix, depth, next_state,
                               outputs);
          return;
        case case_interest::any_one:
          found_.push_back({node, depth, next_state, outputs, std::string()});
          return;
        case case_interest::every: break;
      }
    }
    const std::size_t before_split = equations_.mark();
    for (const bdd& cube : halves(f, depth)) {
      count_split();
      equations_.restrict_by(cube);
      const int child = static_cast<int>(cases_.splits.size());
      cases_.splits.push_back({node, cube});
      split(child, constant_prefix, depth + 1);
      equations_.undo_to(before_split);
    }
  }

  // Numbers the final cases breadth first into `cases`, their messages in
  // that order.
  void finish() {
    std::vector<std::vector<int>> by_depth;
    for (int k = 0; k < static_cast<int>(found_.size()); ++k) {
      const std::size_t depth = static_cast<std::size_t>(found_[k].depth);
      if (by_depth.size() <= depth) by_depth.resize(depth + 1);
      by_depth[depth].push_back(k);
    }
    for (const std::vector<int>& depth : by_depth) {
      for (const int k : depth) {
        const found_case& c = found_[k];
        cases_.messages += c.messages;
        cases_.case_node.push_back(c.node);
        cases_.nexts.push_back(c.next_state);
        cases_.outs.push_back(c.outputs);
      }
    }
  }

private:
  // One half of a split taken: throws too_many_splits once the state has
  // taken more diagram steps than its bound.
  void count_split() {
    throw_if_interrupted();
    if (most_steps_ != 0 &&
        exploration_steps() - first_step_ > uint64_t(most_steps_))
      throw too_many_splits{};
    if (most_nodes_ != 0 && bdd_nodes_held > most_nodes_)
      throw too_many_splits{};
  }

  struct found_case {
    int node;
    int depth;
    bdd next_state;
    bdd outputs;
    std::string messages;  // "no possible evaluation" lines
  };

  // The halves of a split on f at `depth`: f first, then what lies outside
  // it: not f when f is a literal, the cubes of the disjoint cover of not f
  // otherwise. Kept in the array of their depth, which serves every split
  // made there (a split walks its halves while the deeper ones are made).
  const std::vector<bdd>& halves(const bdd& f, int depth) {
    while (static_cast<int>(halves_.size()) <= depth) halves_.emplace_back();
    std::vector<bdd>& result = halves_[static_cast<std::size_t>(depth)];
    result.clear();
    result.push_back(f);
    if (manager_->Bdd_is_var(f) || manager_->Bdd_is_negvar(f)) {
      result.push_back(manager_->Bdd_not(f));
    } else {
      std::list<bdd> outside;
      manager_->Bdd_sop_0(manager_->Bdd_not(f), outside);
      result.insert(result.end(), outside.begin(), outside.end());
    }
    return result;
  }

  // The first case, in case order, below the split of `node` on f: the
  // shallowest, and the first met depth first among the shallowest. Only
  // its splits are added to the tree. A case that comes after another with
  // the same next state and outputs is not wanted: only a case shallower
  // than all those met before (met before in depth-first order, and so
  // first among equally deep ones) can be the first.
  void add_first_case_below(int node, const bdd& f, std::size_t constant_prefix,
                            int depth, const bdd& next_state,
                            const bdd& outputs) {
    shallowest_depth_ = shallowest_case_of(next_state, outputs);
    const int bound = shallowest_depth_;
    cubes_on_the_way_.clear();
    search_shallowest(f, constant_prefix, depth);
    if (shallowest_depth_ == bound) return;
    shallowest_[key_of(next_state, outputs)] = shallowest_depth_;
    for (const bdd& cube : shallowest_cubes_) {
      cases_.splits.push_back({node, cube});
      node = static_cast<int>(cases_.splits.size()) - 1;
    }
    found_.push_back(
        {node, shallowest_depth_, next_state, outputs, std::string()});
  }

  // Depth first below a split on f at `depth`, never deeper than the
  // shallowest case found so far.
  void search_shallowest(const bdd& f, std::size_t constant_prefix, int depth) {
    const std::size_t before_split = equations_.mark();
    for (const bdd& cube : halves(f, depth)) {
      if (depth + 1 >= shallowest_depth_) break;
      count_split();
      equations_.restrict_by(cube);
      cubes_on_the_way_.push_back(cube);
      std::size_t prefix = constant_prefix;
      const bdd g = equations_.next_split(prefix);
      if (manager_->Bdd_is_one_tautologic(g)) {
        shallowest_depth_ = depth + 1;
        shallowest_cubes_ = cubes_on_the_way_;
      } else {
        search_shallowest(g, prefix, depth + 1);
      }
      cubes_on_the_way_.pop_back();
      equations_.undo_to(before_split);
    }
  }

  // The depth of the shallowest case kept so far with this next state and
  // these outputs, among those only the first of which counts; INT_MAX
  // when none.
  int shallowest_case_of(const bdd& next_state, const bdd& outputs) const {
    const auto found = shallowest_.find(key_of(next_state, outputs));
    return found == shallowest_.end() ? INT_MAX : found->second;
  }

  using case_key = std::pair<std::uintptr_t, std::uintptr_t>;
  static case_key key_of(const bdd& next_state, const bdd& outputs) {
    return {bdd_edge_key(next_state), bdd_edge_key(outputs)};
  }
  struct case_key_hash {
    std::size_t operator()(const case_key& key) const {
      return std::hash<std::uintptr_t>()(key.first) * 31 +
             std::hash<std::uintptr_t>()(key.second);
    }
  };

  void add_final_case(int node, int depth) {
    std::string messages;
    constant_values(state_count_, state_count_,
                    "no possible evaluation for index ", values_, &messages);
    const bdd& next_state = workspace_.next_states.cube(values_);
    constant_values(first_output_, output_count_,
                    "no possible evaluation for output index ", values_,
                    &messages);
    const bdd& outputs = workspace_.outputs.cube(values_);
    if (messages.empty() && filter_) {
      switch (filter_(next_state, outputs)) {
        case case_interest::none: return;
        case case_interest::first_only:
          if (depth >= shallowest_case_of(next_state, outputs)) return;
          shallowest_[key_of(next_state, outputs)] = depth;
          break;
        case case_interest::any_one:
        case case_interest::every: break;
      }
    }
    found_.push_back({node, depth, next_state, outputs, std::move(messages)});
  }

  // The values of the equations from first_equation on (count of them),
  // '1' and '0' for the constants, '-' where there is none; whether every
  // one is a constant. Another is named in `messages` with `message` and
  // its position; without `messages`, the first other ends the pass.
  bool constant_values(int first_equation, int count, const char* message,
                       std::string& values, std::string* messages) {
    values.assign(static_cast<std::size_t>(count), '-');
    bool known = true;
    for (int k = 0; k < count; ++k) {
      if (!equations_.has_equation(first_equation + k)) continue;
      const bdd& member = equations_.right_member(first_equation + k);
      if (manager_->Bdd_is_tautology(member, 0)) {
        values[static_cast<std::size_t>(k)] = '0';
      } else if (manager_->Bdd_is_tautology(member, 1)) {
        values[static_cast<std::size_t>(k)] = '1';
      } else {
        if (messages == nullptr) return false;
        *messages += message + std::to_string(k) + '\n';
        known = false;
      }
    }
    return known;
  }

  vorbel_manager* manager_;
  evaluation_workspace& workspace_;
  case_split_forest& equations_;
  int state_count_;
  int first_output_;
  int output_count_;
  successor_cases& cases_;
  const case_filter& filter_;
  long most_steps_;
  long most_nodes_;
  uint64_t first_step_ = exploration_steps();
  std::vector<found_case> found_;
  std::string values_;
  std::string output_values_;
  int shallowest_depth_ = INT_MAX;
  std::unordered_map<case_key, int, case_key_hash> shallowest_;
  std::vector<bdd> cubes_on_the_way_;
  std::vector<bdd> shallowest_cubes_;
  // By depth of the split (a deque: its arrays stay where they are as it
  // grows).
  std::deque<std::vector<bdd>> halves_;
};

void store(std::vector<bdd>& cases, int position, const bdd& value) {
  if (static_cast<int>(cases.size()) <= position) cases.resize(position + 1);
  cases[position] = value;
}

}  // namespace

next_state_evaluation::next_state_evaluation(b_automaton& automaton)
    : automaton_(automaton) {}

next_state_evaluation::~next_state_evaluation() = default;

bool next_state_evaluation::successors(const bdd& S, successor_cases& cases,
                                       const case_filter& filter,
                                       long most_steps, long most_nodes) {
  b_automaton& a = automaton_;
  if (!workspace_ || !workspace_->equations.mirrors(*a.wood))
    workspace_ = std::make_unique<evaluation_workspace>(a);
  case_split_forest& equations = workspace_->equations;
  equations.restrict_by(S);

  cases.clear();
  cases.splits.push_back({0, a.manager_associe()->Bdd_one()});
  case_splitter splitter(a.manager_associe(), *workspace_, a.state_var_count,
                         a.layout().output(0), a.output_count, cases, filter,
                         most_steps, most_nodes);
  try {
    splitter.split(0, 0, 0);
  } catch (const too_many_splits&) {
    workspace_.reset();  // restricted part of the way down
    cases.clear();
    return false;
  } catch (...) {
    workspace_.reset();
    throw;
  }
  equations.restart();
  splitter.finish();
  return true;
}

int evaluation_etats_suivants(b_automaton& automaton, bdd& S,
                              std::vector<bdd>& conds, std::vector<bdd>& nexts,
                              std::vector<bdd>& outs) {
  successor_cases cases;
  next_state_evaluation(automaton).successors(S, cases);
  if (!cases.messages.empty()) std::cerr << cases.messages;
  const int count = cases.count();
  for (int c = 0; c < count; ++c) {
    store(conds, c, cases.condition(automaton.manager_associe(), c));
    store(nexts, c, cases.nexts[c]);
    store(outs, c, cases.outs[c]);
  }
  return count;
}
