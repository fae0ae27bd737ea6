// The run of the model, then its lines.
#include "certify/aiger_trace.h"

circuit_trace model_run(const aig& model, const concrete_trace& trace,
                        std::size_t automaton_inputs) {
  circuit_trace run;
  // The start values are taken with every latch given 0, which is how a free latch starts.
  run.start = start_values(model, std::vector<bool>(model.latch_count()));
  for (const std::vector<bool>& step : trace.inputs) {
    // Each step gets all the model's inputs, zero-filled, and copies only the first
    // `automaton_inputs` values the step holds. Any further step values are dropped.
    std::vector<bool> values(model.input_count(), false);
    for (std::size_t i = 0; i < automaton_inputs && i < step.size(); ++i)
      values[i] = step[i];
    run.inputs.push_back(values);
  }
  return run;
}

void write_aiger_trace(std::ostream& out, const circuit_trace& run) {
  out << "1\nb0\n";
  for (bool value : run.start) out << (value ? '1' : '0');
  out << '\n';
  for (const std::vector<bool>& step : run.inputs) {
    for (bool value : step) out << (value ? '1' : '0');
    out << '\n';
  }
  out << ".\n";
}
