// Property verification: deciding whether one output of an automaton is
// always 1, and writing what shows it.
//
//   fsm_context.h        FSM_context, one path from the initial state kept
//                        symbolically, and its printed form
//   always_true_check.h  check_always_true_property: the schedule of the
//                        exploration and the prover, and the result file
//   path_steps.h         the concrete steps of a path of input conditions
//   past_limit.h         the hook of the prover past each of the
//                        exploration's shares and its limit
//   sat_prover.h         the prover of src/prove/ given to that hook
//
// The exploration itself, its per-state step and its searches, lives in
// src/explore/.
//
// The equivalence run checks the output "equiv" of the product of two
// automata with their observer; every violating transition is written to the
// result file as the path that leads to it, each function as a sum of
// products ("a and not b or c").
#pragma once

#include "verify/always_true_check.h"
#include "verify/fsm_context.h"
#include "verify/path_steps.h"
