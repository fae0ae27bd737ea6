// The reference search: breadth first from the initial state, one state at a
// time, every successor case of a state in case order, its condition built.
// A case whose output values let the watched output be 0 is a violation (its
// target is not explored); any other case whose next state is not included
// in the union of the states reached so far reaches a new state. This is the
// definition of the outputs; every faster search must give the same.
#include "explore/searches.h"

#include "explore/breadth_first.h"

#include <deque>
#include <iostream>

search_outcome reference_search(b_automaton& automaton,
                                next_state_evaluation& evaluation,
                                const bdd& property,
                                exploration_listener& listener,
                                work_budget& budget) {
  vorbel_manager* manager = automaton.manager_associe();
  search_outcome outcome;
  exploration_outcome& found = outcome.found;
  bdd reached = manager->Bdd_zero();
  std::deque<shared_path> queue;
  queue.emplace_back(manager, automaton.bdd_etat_init());
  successor_cases cases;
  breadth_first(queue, budget, found, [&](const shared_path& front) {
    if (!evaluation.successors(front.last_state(), cases, {},
                               budget.state_allowance(), budget.most_nodes())) {
      return stop_before(front, queue, budget);
    }
    std::cerr << cases.messages;
    const int n = cases.count();
    budget.spend(1 + n);
    for (int k = 0; k < n; ++k) {
      const bdd& next = cases.nexts[k];
      const bdd& outputs = cases.outs[k];
      const shared_path extended(front, cases.condition(manager, k), outputs,
                                 next);
      if (manager->Bdd_imply(property, outputs) == 0) {
        ++found.bad_count;
        listener.violation(extended);
      } else if (manager->Bdd_imply(next, reached) == 0) {
        queue.push_back(extended);
        reached = manager->Bdd_or(reached, next);
        ++found.state_count;
      }
    }
    return true;
  });
  outcome.reached = reached_set(reached);
  return outcome;
}
