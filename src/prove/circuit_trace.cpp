// Replay of a run, one step at a time, node by node.
#include "circuit_trace.h"

bool trace_violates(const aig& circuit, const circuit_trace& trace) {
  if (trace.inputs.empty() || trace.start.size() != circuit.latch_count())
    return false;
  std::vector<bool> value(circuit.node_count(), false);
  std::vector<bool> state = trace.start;
  auto literal = [&](aig_lit l) {
    return value[aig_node(l)] != aig_negated(l);
  };
  for (std::size_t t = 0; t < trace.inputs.size(); ++t) {
    if (trace.inputs[t].size() != circuit.input_count()) return false;
    for (uint32_t n = 1; n < circuit.node_count(); ++n) {
      switch (circuit.node_kind(n)) {
        case aig::kind::input:
          value[n] = trace.inputs[t][circuit.slot(n)];
          break;
        case aig::kind::latch: value[n] = state[circuit.slot(n)]; break;
        case aig::kind::conjunction:
          value[n] = literal(circuit.fanin0(n)) && literal(circuit.fanin1(n));
          break;
        case aig::kind::constant: break;
      }
    }
    if (t + 1 == trace.inputs.size()) return literal(circuit.bad);
    for (uint32_t l = 0; l < circuit.latch_count(); ++l)
      state[l] = literal(circuit.next(l));
  }
  return false;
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
