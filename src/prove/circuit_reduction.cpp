// Marking the cone of bad through the merged literals, then rebuilding it;
// the three-valued simulation that finds constant latches.
#include "prove/circuit_reduction.h"

namespace {

// With no replacement every literal stands for itself. Otherwise the node's replacement is taken
// and the literal's sign bit is XORed onto it, so the negation of a node merged into literal 4
// resolves to 4 ^ 1 = 5.
aig_lit resolve(const std::vector<aig_lit>& replacement, aig_lit l) {
  if (replacement.empty()) return l;
  return replacement[aig_node(l)] ^ (l & 1);
}

}  // namespace

reduced_circuit reduce_circuit(const aig& source,
                               const std::vector<aig_lit>& replacement) {
  const uint32_t nodes = source.node_count();
  std::vector<uint8_t> in_cone(nodes, 0);
  // Marking starts at bad's resolved node and follows only resolved fanins, so a node reached
  // solely through merged-away literals stays outside the cone.
  std::vector<uint32_t> stack{aig_node(resolve(replacement, source.bad))};
  while (!stack.empty()) {
    const uint32_t n = stack.back();
    stack.pop_back();
    // A node is expanded once even when reached again, which also stops the walk from looping
    // through latches.
    if (in_cone[n]) continue;
    in_cone[n] = 1;
    switch (source.node_kind(n)) {
      case aig::kind::conjunction:
        stack.push_back(aig_node(resolve(replacement, source.fanin0(n))));
        stack.push_back(aig_node(resolve(replacement, source.fanin1(n))));
        break;
      // A latch pulls in its next-state function, so the cone crosses from one step to the next.
      case aig::kind::latch:
        stack.push_back(
            aig_node(resolve(replacement, source.next(source.slot(n)))));
        break;
      default: break;
    }
  }

  reduced_circuit result;
  aig& target = result.circuit;
  // Every image starts at false_lit, so node 0 maps to the constant and a node with no image reads
  // as false.
  std::vector<aig_lit> image(nodes, aig::false_lit);
  // All inputs are added in their order, even those outside the cone, so input i of a reduced run
  // is input i of the source.
  for (uint32_t i = 0; i < source.input_count(); ++i)
    image[source.input_node(i)] = target.add_input();
  for (uint32_t l = 0; l < source.latch_count(); ++l) {
    const uint32_t n = source.latch_node(l);
    // Only latches in the cone are added; original_latch records which source latch each one
    // stands for, and original_trace reads it back.
    if (!in_cone[n]) continue;
    image[n] = target.add_latch(source.start(l));
    result.original_latch.push_back(l);
  }
  auto mapped = [&](aig_lit l) {
    const aig_lit r = resolve(replacement, l);
    return image[aig_node(r)] ^ (r & 1);
  };
  // Ascending node order builds each AND from images already set, provided its resolved fanins
  // name lower nodes.
  for (uint32_t n = 1; n < nodes; ++n)
    if (in_cone[n] && source.node_kind(n) == aig::kind::conjunction)
      image[n] =
          target.and_of(mapped(source.fanin0(n)), mapped(source.fanin1(n)));
  // Next functions are set only once every AND exists, since they may read any of them.
  for (uint32_t l = 0; l < result.original_latch.size(); ++l)
    target.set_next(l, mapped(source.next(result.original_latch[l])));
  target.bad = mapped(source.bad);
  // The first source node whose image lands on a target node names it, and the sign carries over:
  // an image that is target node m negated gives source_literal[m] the negated source node. Node 0
  // is pre-named, so the constant keeps false_lit.
  result.source_literal.assign(target.node_count(), aig::false_lit);
  std::vector<uint8_t> named(target.node_count(), 0);
  named[0] = 1;
  for (uint32_t n = 1; n < nodes; ++n) {
    const aig_lit l = image[n];
    const bool kept = source.node_kind(n) == aig::kind::input || in_cone[n];
    if (!kept || named[aig_node(l)]) continue;
    named[aig_node(l)] = 1;
    result.source_literal[aig_node(l)] = aig_literal(n, aig_negated(l));
  }
  return result;
}

circuit_trace original_trace(const aig& source,
                             const std::vector<aig_lit>& replacement,
                             const reduced_circuit& reduced,
                             const circuit_trace& trace) {
  circuit_trace result;
  result.inputs = trace.inputs;
  std::vector<int8_t> known(source.latch_count(), -1);
  // Both bounds are checked, so a short trace.start leaves the remaining latches unknown.
  for (uint32_t l = 0;
       l < reduced.original_latch.size() && l < trace.start.size(); ++l)
    known[reduced.original_latch[l]] = trace.start[l];
  for (uint32_t l = 0; l < source.latch_count(); ++l) {
    bool value = false;
    if (known[l] >= 0)
      value = known[l];
    else if (source.start(l) != latch_start::free)
      value = source.start(l) == latch_start::one;
    else {
      const aig_lit r =
          resolve(replacement, aig_literal(source.latch_node(l), false));
      const uint32_t m = aig_node(r);
      // A free dropped latch copies a latch whose value is already known, through the sign: if r
      // is the negation of a latch known to be 1, value is 1 != true, which is false.
      if (source.node_kind(m) == aig::kind::latch && known[source.slot(m)] >= 0)
        value = known[source.slot(m)] != aig_negated(r);
    }
    // Each value is stored, so a later latch merged into this one can read it.
    known[l] = value;
    result.start.push_back(value);
  }
  return result;
}

std::vector<aig_lit> constant_latches(const aig& circuit, int rounds) {
  // A value is the set of values a signal may take: bit 0 "may be 0",
  // bit 1 "may be 1".
  const uint8_t may_be_0 = 1, may_be_1 = 2, unknown = 3;
  const uint32_t nodes = circuit.node_count();
  std::vector<aig_lit> identity(nodes);
  for (uint32_t n = 0; n < nodes; ++n) identity[n] = aig_literal(n, false);
  std::vector<uint8_t> value(nodes, unknown);
  // Node 0 is constant false; inputs and ANDs start unknown.
  value[0] = may_be_0;
  for (uint32_t l = 0; l < circuit.latch_count(); ++l) {
    const latch_start s = circuit.start(l);
    value[circuit.latch_node(l)] = s == latch_start::zero  ? may_be_0
                                   : s == latch_start::one ? may_be_1
                                                           : unknown;
  }
  auto of = [&](aig_lit l) {
    const uint8_t v = value[aig_node(l)];
    // Negation swaps the two bits: may_be_0 (1) becomes may_be_1 (2), and unknown (3) stays 3.
    return aig_negated(l) ? uint8_t(((v & 1) << 1) | (v >> 1)) : v;
  };
  for (int round = 0;; ++round) {
    // When the latches have not settled within `rounds`, no latch is claimed constant.
    if (round == rounds) return identity;
    for (uint32_t n = 1; n < nodes; ++n) {
      if (circuit.node_kind(n) != aig::kind::conjunction) continue;
      const uint8_t a = of(circuit.fanin0(n)), b = of(circuit.fanin1(n));
      // An AND may be 0 when either fanin may be 0, and may be 1 only when both may be 1. For a =
      // 1 and b = 3: (1 | 3) & 1 = 1 and 1 & 3 & 2 = 0, giving 1.
      value[n] = uint8_t(((a | b) & may_be_0) | (a & b & may_be_1));
    }
    bool changed = false;
    std::vector<uint8_t> next(circuit.latch_count());
    for (uint32_t l = 0; l < circuit.latch_count(); ++l)
      next[l] = of(circuit.next(l));
    for (uint32_t l = 0; l < circuit.latch_count(); ++l) {
      uint8_t& v = value[circuit.latch_node(l)];
      // Values only grow by union. Each latch can change at most once before reaching unknown, so
      // every round that changes something changes a new latch.
      if ((v | next[l]) != v) v |= next[l], changed = true;
    }
    if (!changed) break;
  }
  std::vector<aig_lit> replacement = identity;
  for (uint32_t l = 0; l < circuit.latch_count(); ++l) {
    const uint32_t n = circuit.latch_node(l);
    // A latch still holding one value never left its start, so it becomes that constant.
    if (value[n] == may_be_0) replacement[n] = aig::false_lit;
    if (value[n] == may_be_1) replacement[n] = aig::true_lit;
  }
  return replacement;
}
