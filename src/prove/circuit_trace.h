// circuit_trace: one run of a circuit with concrete values, the form every
// engine gives its counterexamples in, and its replay.
#pragma once

#include "prove/aig.h"

#include <vector>

struct circuit_trace {
  // start[l]: latch l's value in the first step (a fixed latch's own
  // start value, a free latch's chosen one).
  std::vector<bool> start;
  // inputs[t][i]: input i during step t.
  std::vector<std::vector<bool>> inputs;
};

// Whether `bad` is 1 in the last step of the run (and the run has a step
// and well-sized vectors).
bool trace_violates(const aig& circuit, const circuit_trace& trace);

// The start values of a trace whose free latches are given by `free_value`
// and whose fixed latches take their start value.
std::vector<bool> start_values(const aig& circuit,
                               const std::vector<bool>& free_value);
