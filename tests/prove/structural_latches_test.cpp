// Latches merged by structure: two copies of a 2-bit counter (enable
// input, bad when the copies' top bits differ) are merged only when they
// start alike and count alike; a difference random runs cannot see (thirty
// inputs all 1 at once) keeps them apart, and so does a function equal but
// built otherwise, which only the SAT engines can prove.
#include "prove/structural_latches.h"
#include "prove/circuit_reduction.h"
#include "prove/random_simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct structure_case {
  std::string name;
  latch_start second_low_start;
  // The second copy's low bit's next state from that bit, the enable and
  // the AND of thirty more inputs.
  aig_lit (*second_low_next)(aig& circuit, aig_lit low, aig_lit enable,
                             aig_lit rare);
  bool merged;  // bad becomes the constant 0
};

// The low bit of a counter: low XOR enable.
aig_lit counting(aig& c, aig_lit low, aig_lit enable, aig_lit) {
  return c.xor_of(low, enable);
}

TEST(StructuralLatchesTest, MergesOnlyLatchesThatStartAndStepAlike) {
  const std::vector<structure_case> cases = {
      {"identical copies", latch_start::zero, counting, true},
      {"low bit started at 1", latch_start::one, counting, false},
      {"a step taken only when thirty inputs are 1", latch_start::zero,
       [](aig& c, aig_lit low, aig_lit enable, aig_lit rare) {
         return c.xor_of(low, c.or_of(enable, rare));
       },
       false},
      {"the same function built otherwise", latch_start::zero,
       [](aig& c, aig_lit low, aig_lit enable, aig_lit) {
         return c.mux(enable, aig_not(low), low);
       },
       false},
  };
  for (const structure_case& c : cases) {
    SCOPED_TRACE(c.name);
    aig circuit;
    const aig_lit enable = circuit.add_input();
    aig_lit rare = aig::true_lit;
    for (int i = 0; i < 30; ++i)
      rare = circuit.and_of(rare, circuit.add_input());
    const aig_lit low_a = circuit.add_latch(latch_start::zero);
    const aig_lit high_a = circuit.add_latch(latch_start::zero);
    const aig_lit low_b = circuit.add_latch(c.second_low_start);
    const aig_lit high_b = circuit.add_latch(latch_start::zero);
    circuit.set_next(0, counting(circuit, low_a, enable, rare));
    circuit.set_next(1, circuit.xor_of(high_a, circuit.and_of(low_a, enable)));
    circuit.set_next(2, c.second_low_next(circuit, low_b, enable, rare));
    circuit.set_next(3, circuit.xor_of(high_b, circuit.and_of(low_b, enable)));
    circuit.bad = circuit.xor_of(high_a, high_b);

    const random_simulation simulation = simulate_randomly(circuit, 48, 8, 7);
    const std::vector<aig_lit> merged =
        structurally_equal_latches(circuit, simulation);
    EXPECT_EQ(reduce_circuit(circuit, merged).circuit.bad == aig::false_lit,
              c.merged);
    // The first copy's latches stand for themselves.
    EXPECT_EQ(merged[aig_node(low_a)], low_a);
    EXPECT_EQ(merged[aig_node(high_a)], high_a);
    EXPECT_EQ(merged[aig_node(low_b)] == low_a, c.merged);
  }
}

TEST(StructuralLatchesTest, NeverMergesFreeStartValues) {
  aig circuit;
  const aig_lit a = circuit.add_latch(latch_start::free);
  const aig_lit b = circuit.add_latch(latch_start::free);
  circuit.set_next(0, a);
  circuit.set_next(1, b);
  circuit.bad = circuit.xor_of(a, b);
  const random_simulation simulation = simulate_randomly(circuit, 8, 1, 7);
  const std::vector<aig_lit> merged =
      structurally_equal_latches(circuit, simulation);
  EXPECT_EQ(merged[aig_node(b)], b);
}

}  // namespace
