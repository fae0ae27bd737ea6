// The always-true check: explores the reachable states of an automaton
// breadth first and reports every transition on which one output is not 1,
// as a path from the initial state, in a result file. Past the exploration's
// work limit, what it found stands and, when it found no violation, a
// prover decides (past_limit.h).
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"
#include "explore/explore_parameters.h"
#include "verify/fsm_context.h"
#include "verify/past_limit.h"

#include <list>
#include <ostream>
#include <string>

// Writes the result text into `result` and returns 1 when the output at
// output_index is 1 on every reachable transition, 0 otherwise. The stream
// is flushed after the header and after every path, so that whatever ends
// the process leaves the text written so far. When first_violation is given,
// the path of the first violating transition (PATH: 1) is copied into it as
// concrete steps (path_steps.h).
// `parameters` set the exploration's limits and choice of search. At most
// parameters.path_bound paths are written (all when 0); a line then says how
// many were not. With `prover`, the exploration's work follows one schedule
// (explore_parameters.h): its first share; at the end of it and of every
// share that follows, unless a violation was found (which decides), the
// prover's cheap try of that turn; then the next share, twice the one
// before, up to the limit, and the complete prover if the exploration stops
// there with no violation found. A decision of the prover is the result: the
// exploration's summary says where it stopped, then a line names the
// method and depth for a proof, or a path of input cubes and that line
// give a counterexample (its steps copied into first_violation).
int check_always_true_property(
    std::ostream& result, b_automaton* automaton, int output_index,
    concrete_trace* first_violation = nullptr,
    const explore_parameters& parameters = explore_parameters(),
    const past_limit_prover& prover = nullptr);

// The same, creating (or truncating) the file result_file_name. A file that
// cannot be created is named on standard error; the search still runs and
// its result is returned. output_names is not consulted.
int check_always_true_property(const std::string& result_file_name,
                               b_automaton* automaton,
                               const std::list<std::string>& output_names,
                               int output_index);

// Text on standard error for a result file that cannot be created.
std::string result_file_failure_text(const std::string& result_file_name);
