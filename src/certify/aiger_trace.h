// aiger_trace: the trace of a difference in the witness format of the
// hardware model checking competition:
//   1            the property fails
//   b0           bad output 0 rises
//   <latches>    each latch's initial value, 0 or 1
//   <inputs>     one line per step, each input's value
//   .
// The model's bad output is 1 in the last step.
#pragma once

#include "automata/concrete_trace.h"
#include "prove/aig.h"
#include "prove/circuit_trace.h"

#include <cstddef>
#include <ostream>

// The run of `model` that `trace` gives: the automaton's inputs are the
// model's first `automaton_inputs` inputs; the others (signals nothing
// drives) read 0, as the trace's own replay does; a free latch starts at 0.
circuit_trace model_run(const aig& model, const concrete_trace& trace,
                        std::size_t automaton_inputs);

void write_aiger_trace(std::ostream& out, const circuit_trace& run);
