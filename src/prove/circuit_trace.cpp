// Replay of a run on the word simulator (word_simulation.h), one run in
// one bit of one word.
#include "prove/circuit_trace.h"

#include "prove/word_simulation.h"

bool trace_violates(const aig& circuit, const circuit_trace& trace) {
  if (trace.inputs.empty() || trace.start.size() != circuit.latch_count())
    return false;
  // One run in bit 0 of one word.
  word_simulation run(circuit, 1);
  for (uint32_t l = 0; l < circuit.latch_count(); ++l)
    *run.latch_words(l) = trace.start[l] ? 1 : 0;
  for (std::size_t t = 0; t < trace.inputs.size(); ++t) {
    if (trace.inputs[t].size() != circuit.input_count()) return false;
    for (uint32_t i = 0; i < circuit.input_count(); ++i)
      *run.input_words(i) = trace.inputs[t][i] ? 1 : 0;
    run.step();
  }
  return (run.literal_word(circuit.bad, 0) & 1) != 0;
}

std::vector<bool> start_values(const aig& circuit,
                               const std::vector<bool>& free_value) {
  std::vector<bool> start(circuit.latch_count(), false);
  for (uint32_t l = 0; l < circuit.latch_count(); ++l) {
    switch (circuit.start(l)) {
      case latch_start::zero: start[l] = false; break;
      case latch_start::one: start[l] = true; break;
      case latch_start::free:
        start[l] = l < free_value.size() && free_value[l];
        break;
    }
  }
  return start;
}
