// The case-counting search: only the states reached are counted, and
// evaluation lets one case stand for all those of a split that lead to one
// new state. The order in which states are reached then differs from the
// reference search's, but not the states, as long as every state is a full
// cube and no transition breaks the property or leaves a register without a
// value: at the first sign of any of these the search gives up.
#include "explore/searches.h"

#include "explore/breadth_first.h"
#include "explore/reached_states.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace {

struct queued_state {
  bdd state;
  std::size_t depth;
};

long depth_of(const queued_state& queued) {
  return static_cast<long>(queued.depth);
}

}  // namespace

search_outcome case_count_search(b_automaton& automaton,
                                 next_state_evaluation& evaluation,
                                 const bdd& property, work_budget& budget) {
  vorbel_manager* manager = automaton.manager_associe();
  search_outcome outcome;
  exploration_outcome& found = outcome.found;
  reached_states reached(manager, automaton.state_var_count);
  const case_filter filter = [&](const bdd& next, const bdd& outputs) {
    const bool violates = manager->Bdd_imply(property, outputs) == 0;
    if (reached.is_member(next) && !violates) return case_interest::none;
    if (violates || !reached.is_full(next)) {
      outcome.gave_up = true;
      return case_interest::none;
    }
    return case_interest::any_one;
  };
  std::deque<queued_state> queue;
  queue.push_back({automaton.bdd_etat_init(), 0});
  successor_cases cases;
  breadth_first(queue, budget, found, [&](const queued_state& front) {
    const bool expanded =
        evaluation.successors(front.state, cases, filter,
                              budget.state_allowance(), budget.most_nodes());
    // Giving up comes first: the filtered search then starts anew.
    if (!expanded && !outcome.gave_up) return stop_before(front, queue, budget);
    if (outcome.gave_up || !cases.messages.empty()) {
      outcome.gave_up = true;
      return false;
    }
    const int n = cases.count();
    budget.spend(1 + n);
    for (int k = 0; k < n; ++k) {
      const bdd& next = cases.nexts[k];
      if (manager->Bdd_imply(property, cases.outs[k]) == 0 ||
          !reached.is_full(next)) {
        outcome.gave_up = true;
        return false;
      }
      if (reached.is_member(next)) continue;
      queue.push_back({next, front.depth + 1});
      reached.add(next);
      ++found.state_count;
    }
    return true;
  });
  outcome.reached = reached_set(std::move(reached));
  return outcome;
}
