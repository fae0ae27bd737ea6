// Lazy encoding of a circuit's steps, with an explicit stack so that deep
// logic never deepens the call stack.
#include "prove/unrolling.h"

#include <utility>

unrolling::unrolling(const aig& circuit, sat_gates& gates)
    : circuit_(circuit), gates_(gates) {}

int unrolling::literal(aig_lit l, int t) {
  const int v = node(aig_node(l), t);
  return aig_negated(l) ? -v : v;
}

// Row t of steps_ holds each node's solver literal in step t, or 0 while it is not yet encoded. A
// node whose operand is not encoded pushes that operand and stays on the stack, to be revisited
// once the operand has a literal.
int unrolling::node(uint32_t n, int t) {
  while (int(steps_.size()) <= t) steps_.emplace_back(circuit_.node_count(), 0);
  if (steps_[t][n] != 0) return steps_[t][n];
  std::vector<std::pair<uint32_t, int>> stack{{n, t}};
  auto encoded = [&](aig_lit l, int s) { return steps_[s][aig_node(l)] != 0; };
  auto lit = [&](aig_lit l, int s) {
    const int v = steps_[s][aig_node(l)];
    return aig_negated(l) ? -v : v;
  };
  while (!stack.empty()) {
    auto [m, s] = stack.back();
    // Only steps up to t are pushed and those rows already exist, so steps_ never grows inside
    // this loop and this reference stays valid.
    int& slot = steps_[s][m];
    if (slot != 0) {
      stack.pop_back();
      continue;
    }
    switch (circuit_.node_kind(m)) {
      case aig::kind::constant: slot = sat_gates::false_lit; break;
      case aig::kind::input: slot = gates_.fresh(); break;
      case aig::kind::latch: {
        const uint32_t l = circuit_.slot(m);
        if (s == 0) {
          switch (circuit_.start(l)) {
            case latch_start::zero: slot = sat_gates::false_lit; break;
            case latch_start::one: slot = sat_gates::true_lit; break;
            case latch_start::free: slot = gates_.fresh(); break;
          }
        } else if (encoded(circuit_.next(l), s - 1)) {
          // A latch after step 0 reuses the literal of its next-state signal in step s - 1, so it
          // adds no variable or clause.
          slot = lit(circuit_.next(l), s - 1);
        } else {
          stack.push_back({aig_node(circuit_.next(l)), s - 1});
          // Not popped: the latch is tried again once its next-state node is encoded.
          continue;
        }
        break;
      }
      case aig::kind::conjunction: {
        const aig_lit a = circuit_.fanin0(m), b = circuit_.fanin1(m);
        if (!encoded(a, s)) {
          stack.push_back({aig_node(a), s});
          continue;
        }
        if (!encoded(b, s)) {
          stack.push_back({aig_node(b), s});
          continue;
        }
        // conj may fold to a constant or to an operand, so this slot can be 1, -1 or a literal
        // shared with another node.
        slot = gates_.conj(lit(a, s), lit(b, s));
        break;
      }
    }
    stack.pop_back();
  }
  return steps_[t][n];
}

// Reads the solver's model, so it belongs after a satisfiable solve. A latch that starts at one is
// true, and a free latch takes the model's value if step 0 encoded it. Every other latch, and any
// input never encoded, reads false.
circuit_trace unrolling::model_trace(int t) {
  circuit_trace trace;
  for (uint32_t l = 0; l < circuit_.latch_count(); ++l) {
    const int v = steps_.empty() ? 0 : steps_[0][circuit_.latch_node(l)];
    bool value = false;
    if (circuit_.start(l) == latch_start::one)
      value = true;
    else if (circuit_.start(l) == latch_start::free && v != 0)
      value = gates_.value(v);
    trace.start.push_back(value);
  }
  for (int s = 0; s <= t; ++s) {
    std::vector<bool> inputs(circuit_.input_count(), false);
    for (uint32_t i = 0; i < circuit_.input_count(); ++i) {
      const int v =
          s < int(steps_.size()) ? steps_[s][circuit_.input_node(i)] : 0;
      if (v != 0) inputs[i] = gates_.value(v);
    }
    trace.inputs.push_back(inputs);
  }
  return trace;
}
