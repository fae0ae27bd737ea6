// Constant latches by three-valued simulation on hand-built circuits: what
// never leaves its start value becomes the constant, what may leave it, or
// starts free, stays.
#include "prove/circuit_reduction.h"

#include <gtest/gtest.h>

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
