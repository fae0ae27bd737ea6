// The concrete steps of a path of input conditions: where the exploration's
// paths become counterexamples in the one form every reader of them takes
// (concrete_trace.h).
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"
#include "verify/fsm_context.h"

// Step t takes one assignment of path.inputs[t] that agrees with the state
// the run is in (the path's first state at the first step), an input the
// condition leaves free at 0; the run goes on from the state the automaton's
// equations give. Should a condition ever part from the state, the
// condition alone gives the inputs.
concrete_trace concrete_steps(b_automaton& automaton, const FSM_context& path);
