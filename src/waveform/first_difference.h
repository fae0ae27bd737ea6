// The line on standard error that says where a counterexample shows: the
// first step of the run at which same-named outputs of the two circuits
// part, and which outputs part there with their values in each file.
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"
#include "waveform/counterexample_waveform.h"

#include <string>

// "first difference at step T: output x (1 in A, 0 in B)", the outputs that
// part at step T (counted from 1, as the lines of a PATH block) in the first
// circuit's order, "outputs x (...), y (...)" when several do, ending with
// a line feed; empty when no pair parts on the run. `product` is the
// equivalence product of first and second, `trace` one of its runs.
std::string first_difference_line(b_automaton* product,
                                  const compared_circuit& first,
                                  const compared_circuit& second,
                                  const concrete_trace& trace);
