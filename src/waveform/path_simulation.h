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

// Registers that start alike: the same-named registers of two circuits, or
// one register alone.
using register_group = std::vector<int>;

// Step t takes one satisfying assignment of path.inputs[t] that agrees with
// the state the simulation is in; a variable without equation that the
// condition leaves free (an input, an undriven signal) takes 0. Registers
// the initial state leaves free are given in `free_registers`, in groups:
// each group in turn starts at 0 when the first step's condition (with the
// groups before it) allows, else at 1 when it allows, else as that
// condition gives.
simulated_path simulate_path(b_automaton* automaton, const FSM_context& path,
                             const std::vector<register_group>& free_registers);
