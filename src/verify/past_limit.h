// What decides past the exploration's limit: when the exploration stopped at
// its limit with no violation found, the check hands the automaton to a
// prover through this hook, and writes its answer in the result file.
#pragma once

#include "b_automaton.h"
#include "concrete_trace.h"

#include <functional>
#include <string>

struct past_limit_answer {
  bool holds = true;   // the watched output is 1 on every reachable transition
  std::string method;  // how it was decided, in capitals ("INDUCTION", ...)
  long depth =
      0;  // the induction depth, the frames, or the counterexample's length
  // For a counterexample: the inputs of each step, from the initial state
  // on; the watched output is 0 at the last step only.
  concrete_trace trace;
};

// The prover: the automaton and the position of its watched output.
using past_limit_prover =
    std::function<past_limit_answer(b_automaton& automaton, int output_index)>;
