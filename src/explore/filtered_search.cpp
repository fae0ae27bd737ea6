// The filtered search: the reference search's outputs, building only what
// leaves a trace. Evaluation is told, for each next state and output values,
// which cases matter: every violating one; of those into a state not yet
// reached, only the first (the others then lead into it again); none into a
// state reached before. Only the cases kept have their condition built.
#include "explore/searches.h"

#include "explore/breadth_first.h"
#include "explore/reached_states.h"

#include <deque>
#include <iostream>
#include <utility>

search_outcome filtered_search(b_automaton& automaton,
                               next_state_evaluation& evaluation,
                               const bdd& property,
                               exploration_listener& listener,
                               work_budget& budget) {
  vorbel_manager* manager = automaton.manager_associe();
  search_outcome outcome;
  exploration_outcome& found = outcome.found;
  reached_states reached(manager, automaton.state_var_count);
  const case_filter filter = [&](const bdd& next, const bdd& outputs) {
    if (manager->Bdd_imply(property, outputs) == 0) return case_interest::every;
    if (reached.includes(next)) return case_interest::none;
    return case_interest::first_only;
  };
  std::deque<shared_path> queue;
  queue.emplace_back(manager, automaton.bdd_etat_init());
  successor_cases cases;
  breadth_first(queue, budget, found, [&](const shared_path& front) {
    if (!evaluation.successors(front.last_state(), cases, filter,
                               budget.state_allowance(), budget.most_nodes())) {
      return stop_before(front, queue, budget);
    }
    std::cerr << cases.messages;
    const int n = cases.count();
    budget.spend(1 + n);
    for (int k = 0; k < n; ++k) {
      const bdd& next = cases.nexts[k];
      const bdd& outputs = cases.outs[k];
      const bool violates = manager->Bdd_imply(property, outputs) == 0;
      // Transitions into states already reached leave no trace, so
      // neither their condition nor their path is ever built.
      if (!violates && reached.includes(next)) continue;
      const shared_path extended(front, cases.condition(manager, k), outputs,
                                 next);
      if (violates) {
        ++found.bad_count;
        listener.violation(extended);
      } else {
        queue.push_back(extended);
        reached.add(next);
        ++found.state_count;
      }
    }
    return true;
  });
  outcome.reached = reached_set(std::move(reached));
  return outcome;
}
