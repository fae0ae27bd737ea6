// circuit_reduction: a smaller circuit with the same runs of `bad`: only
// the cone of influence of bad (through the latches) is kept, and signals
// proved equal to another are merged into it.
//
// Inputs are all kept, in their order, so a run of the reduced circuit is a
// run of the original one with the same input values.
#pragma once

#include "prove/aig.h"
#include "prove/circuit_trace.h"

#include <vector>

struct reduced_circuit {
  aig circuit;
  // original_latch[l]: the original latch that reduced latch l stands for.
  std::vector<uint32_t> original_latch;
  // Per node of `circuit`, a literal of the source with its value in every
  // state where the replacement holds (false for a node none stands for).
  std::vector<aig_lit> source_literal;
};

// `replacement` (empty, or one literal per node of `source`, each naming a
// node not above it) gives the literal each node is merged into.
reduced_circuit reduce_circuit(const aig& source,
                               const std::vector<aig_lit>& replacement);

// Per node of `circuit`, the literal it may be replaced with: the constant
// of each latch that keeps its start value in every reachable state (found
// by three-valued simulation from the start states, every input and free
// start value unknown, until the latches' values settle), the node itself
// otherwise; every node itself when they do not settle within `rounds`
// steps.
std::vector<aig_lit> constant_latches(const aig& circuit, int rounds = 1000);

// A run of the reduced circuit as a run of `source`: latches it dropped
// start as the literal they were merged into (0 when dropped as unread).
circuit_trace original_trace(const aig& source,
                             const std::vector<aig_lit>& replacement,
                             const reduced_circuit& reduced,
                             const circuit_trace& trace);
