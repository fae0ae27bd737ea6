// The searches of the exploration (see exploration.h), for explore_states
// and the tests that compare them. Each runs from the initial state and
// spends its work in `budget`; once the budget is exhausted it stops, its
// outcome marked stopped.
#pragma once

#include "explore/exploration.h"
#include "explore/next_state_evaluation.h"
#include "explore/reached_set.h"
#include "explore/work_budget.h"

// What a search found, whether a counting search gave up, and the states
// it reached (the initial one only if reached again).
struct search_outcome {
  exploration_outcome found;
  bool gave_up = false;
  reached_set reached;
};

search_outcome reference_search(b_automaton& automaton,
                                next_state_evaluation& evaluation,
                                const bdd& property,
                                exploration_listener& listener,
                                work_budget& budget);

search_outcome filtered_search(b_automaton& automaton,
                               next_state_evaluation& evaluation,
                               const bdd& property,
                               exploration_listener& listener,
                               work_budget& budget);

// Counting searches: never a violation, only the states; gave_up when the
// property may break or a case leaves a register without a value.
search_outcome case_count_search(b_automaton& automaton,
                                 next_state_evaluation& evaluation,
                                 const bdd& property, work_budget& budget);

search_outcome composed_state_count(register_transition& transition,
                                    work_budget& budget);
