// Constant latches by three-valued simulation on hand-built circuits: what
// never leaves its start value becomes the constant, what may leave it, or
// starts free, stays; the cone reduced with them names, for each of its
// nodes, a source node of the same value.
#include "prove/circuit_reduction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct constant_case {
  std::string name;
  latch_start start;
  // The latch's next state from the latch itself and an input.
  aig_lit (*next)(aig& circuit, aig_lit latch, aig_lit input);
  aig_lit expected;  // false_lit, true_lit, or 2 for the latch itself
};

const aig_lit itself = 2;

TEST(ConstantLatchesTest, KeepsOnlyWhatNeverLeavesItsStart) {
  const std::vector<constant_case> cases = {
      {"zero held by an and with an input", latch_start::zero,
       [](aig& c, aig_lit l, aig_lit i) { return c.and_of(l, i); },
       aig::false_lit},
      {"one held by an or with an input", latch_start::one,
       [](aig& c, aig_lit l, aig_lit i) { return c.or_of(l, i); },
       aig::true_lit},
      {"zero set by an input", latch_start::zero,
       [](aig& c, aig_lit l, aig_lit i) { return c.or_of(l, i); }, itself},
      {"zero toggling", latch_start::zero,
       [](aig&, aig_lit l, aig_lit) { return aig_not(l); }, itself},
      {"free start held", latch_start::free,
       [](aig&, aig_lit l, aig_lit) { return l; }, itself},
      {"one held", latch_start::one, [](aig&, aig_lit l, aig_lit) { return l; },
       aig::true_lit},
  };
  for (const constant_case& c : cases) {
    SCOPED_TRACE(c.name);
    aig circuit;
    const aig_lit input = circuit.add_input();
    const aig_lit latch = circuit.add_latch(c.start);
    circuit.set_next(0, c.next(circuit, latch, input));
    circuit.bad = circuit.and_of(latch, input);
    const std::vector<aig_lit> replacement = constant_latches(circuit);
    const aig_lit expected = c.expected == itself ? latch : c.expected;
    EXPECT_EQ(replacement[aig_node(latch)], expected);
    EXPECT_EQ(replacement[aig_node(input)], input);
  }
}

// A constant found only through another latch's constant: b stays 0
// because a does, a chain the simulation follows to its end.
TEST(ConstantLatchesTest, FollowsChainsOfLatches) {
  aig circuit;
  const aig_lit input = circuit.add_input();
  const aig_lit a = circuit.add_latch(latch_start::zero);
  const aig_lit b = circuit.add_latch(latch_start::zero);
  const aig_lit c = circuit.add_latch(latch_start::zero);
  circuit.set_next(0, circuit.and_of(a, input));
  circuit.set_next(1, a);
  circuit.set_next(2, circuit.or_of(b, input));
  circuit.bad = circuit.and_of(c, b);
  const std::vector<aig_lit> replacement = constant_latches(circuit);
  EXPECT_EQ(replacement[aig_node(a)], aig::false_lit);
  EXPECT_EQ(replacement[aig_node(b)], aig::false_lit);
  EXPECT_EQ(replacement[aig_node(c)], c);
  // A bound on the steps that the values need to settle gives nothing.
  const std::vector<aig_lit> unsettled = constant_latches(circuit, 1);
  EXPECT_EQ(unsettled[aig_node(a)], a);
}

}  // namespace

namespace {

// The value of every node of `circuit` from its inputs' and latches'.
std::vector<bool> node_values(const aig& circuit,
                              const std::vector<bool>& inputs,
                              const std::vector<bool>& latches) {
  std::vector<bool> value(circuit.node_count(), false);
  const auto of = [&value](aig_lit l) {
    return value[aig_node(l)] != aig_negated(l);
  };
  for (uint32_t n = 1; n < circuit.node_count(); ++n) {
    switch (circuit.node_kind(n)) {
      case aig::kind::input: value[n] = inputs[circuit.slot(n)]; break;
      case aig::kind::latch: value[n] = latches[circuit.slot(n)]; break;
      case aig::kind::conjunction:
        value[n] = of(circuit.fanin0(n)) && of(circuit.fanin1(n));
        break;
      case aig::kind::constant: break;
    }
  }
  return value;
}

// Random runs of circuits with constant latches (a latch that stays 0
// masking a free one, a register whose copy is kept at 1): in every step,
// each node of the reduced cone has the value of the source literal it is
// said to stand for.
TEST(ConstantLatchesTest, EachReducedNodeStandsForItsSourceLiteral) {
  aig masked;
  const aig_lit x = masked.add_input();
  const aig_lit free_latch = masked.add_latch(latch_start::free);
  const aig_lit zero = masked.add_latch(latch_start::zero);
  const aig_lit one = masked.add_latch(latch_start::one);
  const aig_lit count = masked.add_latch(latch_start::zero);
  masked.set_next(0, masked.xor_of(free_latch, x));
  masked.set_next(1, masked.and_of(zero, x));
  masked.set_next(2, masked.or_of(one, x));
  masked.set_next(3, masked.xor_of(count, masked.and_of(one, x)));
  masked.bad =
      masked.and_of(masked.xor_of(free_latch, count), masked.or_of(zero, one));
  std::mt19937 random(7);
  const aig& source = masked;
  const std::vector<aig_lit> constants = constant_latches(source);
  const reduced_circuit reduced = reduce_circuit(source, constants);
  ASSERT_EQ(reduced.source_literal.size(), reduced.circuit.node_count());
  // The constants are gone: the cone keeps the free latch and the count.
  ASSERT_EQ(reduced.original_latch, (std::vector<uint32_t>{0, 3}));
  for (int run = 0; run < 8; ++run) {
    std::vector<bool> latches;
    for (uint32_t l = 0; l < source.latch_count(); ++l)
      latches.push_back(source.start(l) == latch_start::free
                            ? random() % 2 == 1
                            : source.start(l) == latch_start::one);
    for (int step = 0; step < 12; ++step) {
      std::vector<bool> inputs;
      for (uint32_t i = 0; i < source.input_count(); ++i)
        inputs.push_back(random() % 2 == 1);
      const std::vector<bool> value = node_values(source, inputs, latches);
      std::vector<bool> kept;
      for (uint32_t l : reduced.original_latch) kept.push_back(latches[l]);
      const std::vector<bool> reduced_value =
          node_values(reduced.circuit, inputs, kept);
      for (uint32_t n = 0; n < reduced.circuit.node_count(); ++n) {
        const aig_lit l = reduced.source_literal[n];
        EXPECT_EQ(reduced_value[n], value[aig_node(l)] != aig_negated(l))
            << "node " << n << " run " << run << " step " << step;
      }
      std::vector<bool> next;
      for (uint32_t l = 0; l < source.latch_count(); ++l)
        next.push_back(value[aig_node(source.next(l))] !=
                       aig_negated(source.next(l)));
      latches = next;
    }
  }
}

}  // namespace
