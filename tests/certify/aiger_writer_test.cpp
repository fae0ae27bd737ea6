// Binary AIGER as written: renumbering into inputs, latches, gates; latch
// lines with their initial values; gates as deltas of one byte or more;
// symbols.
#include "certify/aiger_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string written(const aig& circuit, const aiger_symbols& symbols) {
  std::ostringstream out;
  write_binary_aiger(out, circuit, symbols);
  return out.str();
}

TEST(aiger_writer, renumbers_inputs_latches_and_gates_in_aiger_order) {
  aig circuit;
  const aig_lit started = circuit.add_latch(latch_start::one);
  const aig_lit a = circuit.add_input();
  const aig_lit g = circuit.and_of(started, a);
  // An input made after a gate still comes before every latch.
  const aig_lit b = circuit.add_input();
  const aig_lit h = circuit.and_of(g, aig_not(b));
  const aig_lit kept = circuit.add_latch(latch_start::free);
  circuit.set_next(0, h);
  circuit.set_next(1, kept);
  circuit.bad = aig_not(h);
  aiger_symbols symbols;
  symbols.inputs = {"a", ""};
  symbols.latches = {"started", "kept"};
  symbols.bad = "differs";
  // a = 2, b = 4, started = 6, kept = 8, g = 10 (6 and 2), h = 12 (10 and
  // 5); the free latch is its own reset.
  EXPECT_EQ(written(circuit, symbols),
            "aig 6 2 2 0 2 1\n12 1\n8 8\n13\n"
            "\x04\x04\x02\x05"
            "i0 a\nl0 started\nl1 kept\nb0 differs\n");
}

TEST(aiger_writer, writes_a_large_delta_in_groups_of_seven_bits) {
  aig circuit;
  std::vector<aig_lit> inputs;
  for (int i = 0; i < 70; ++i) inputs.push_back(circuit.add_input());
  circuit.bad = circuit.and_of(inputs.back(), inputs.front());
  // lhs 142, rhs0 140, rhs1 2: deltas 2 and 138 (0x8a 0x01).
  EXPECT_EQ(written(circuit, {}), "aig 71 70 0 0 1 1\n142\n\x02\x8a\x01");
}

}  // namespace
