// Replaying runs by evaluating the equations' diagrams.
#include "product_replay.h"

#include "automata/concrete_simulation.h"

bool replay_violates(b_automaton& product, const prove_outcome& outcome) {
  // With no inputs there is no last step to look at, so no violation is reported.
  if (outcome.trace.inputs.empty()) return false;
  const concrete_run run = simulate_trace(product, outcome.trace);
  // The watched output is the product's last one; a 0 in the final replayed step confirms the
  // counterexample.
  const long watched = product.layout().output(product.output_count - 1);
  return !run.steps.back()[watched];
}
