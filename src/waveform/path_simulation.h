// Simulation of one path of an automaton with concrete values: the path's
// input conditions become one satisfying assignment each, and the
// automaton's equations are evaluated step by step from the initial state.
#pragma once

#include "b_automaton.h"
#include "fsm_context.h"

#include <vector>

// Values indexed by variable index of the automaton's manager.
using variable_values = std::vector<bool>;

struct simulated_path {
    // steps[t]: every variable during step t (registers hold the state the
    // step starts in, next-state variables the one it leads to).
    std::vector<variable_values> steps;
    // The registers after the last step (indexes 0 to S-1).
    variable_values final_state;
};

// Step t takes one satisfying assignment of path.inputs[t] that agrees with
// the state the simulation is in; a variable without equation that the
// condition leaves free (an input, an undriven signal) takes 0. A register
// the initial state leaves free takes the value the first step's condition
// gives it, 0 when that condition leaves it free too.
simulated_path simulate_path(b_automaton* automaton, const FSM_context& path);
