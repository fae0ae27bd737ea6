// unrolling: a circuit's steps from its start states laid out in a solver,
// step after step, each signal encoded only when something asks for it.
//
// Step 0's latches are their start values (a fresh variable for a free
// one); a later step's latch is its next-state literal of the step before.
// Inputs get a fresh variable per step.
#pragma once

#include "prove/aig.h"
#include "prove/circuit_trace.h"
#include "prove/sat_gates.h"

#include <vector>

class unrolling {
public:
  unrolling(const aig& circuit, sat_gates& gates);

  // The solver literal of `l` in step t.
  int literal(aig_lit l, int t);
  // The run the solver's last model describes, steps 0 to t.
  circuit_trace model_trace(int t);

private:
  int node(uint32_t n, int t);

  const aig& circuit_;
  sat_gates& gates_;
  std::vector<std::vector<int>> steps_;  // steps_[t][node], 0 = not encoded
};
