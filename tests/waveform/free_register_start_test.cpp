// A register without an initial value under free open values starts with
// its "NAME#init" input: the waveform shows it under its name with that
// first value, and none of the reader's own signals.
#include "automata/equivalence_observer.h"
#include "automaton_builder.h"
#include "vcd_reading.h"
#include "waveform/counterexample_waveform.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// A circuit as the reader lays out a register q without an initial value:
// the register's variable q#reg0 starts at 0, the input q#init gives its
// first value, read while the register #start is 1 (at the first step
// only), and the signal q is the one or the other.
std::unique_ptr<b_automaton> register_with_start_input(bool negated) {
  automaton_builder b({"q#reg0", "#start"}, {"n", "#start#next"},
                      {"a", "q#init"}, {"f"}, {"q"});
  b.define("q", b.manager().Bdd_ite(b.var("#start"), b.var("q#init"),
                                    b.var("q#reg0")));
  b.define("n", negated ? b.no("a") : b.var("a"));
  b.define("#start#next", b.manager().Bdd_zero());
  b.define("f", b.var("q"));
  return b.take_sorted({0, 1});
}

// The dump shows such a register under its name with its first value, and
// none of the reader's own signals.
TEST(free_register_start,
     a_register_started_by_an_input_shows_its_first_value) {
  for (const bool first_value : {false, true}) {
    const std::unique_ptr<b_automaton> first = register_with_start_input(false);
    const std::unique_ptr<b_automaton> second = register_with_start_input(true);
    // Before the path, which holds diagrams of its manager.
    const std::unique_ptr<b_automaton> owned_product(
        observateur_equivalence(first.get(), second.get()));
    b_automaton* product = owned_product.get();
    ASSERT_TRUE(product->sort().empty());
    // The first step reads a = 1 and the first value; the second a = 0.
    concrete_trace trace;
    for (const bool a : {true, false}) {
      std::vector<bool> inputs;
      for (const std::string& name : product->input_names)
        inputs.push_back(name == "a" ? a : name == "q#init" && first_value);
      trace.inputs.push_back(inputs);
    }
    std::ostringstream out;
    write_counterexample_waveform(out, "today", "orvane", product,
                                  {first.get(), "one.blif"},
                                  {second.get(), "two.blif"}, trace);
    const vcd_contents dump = read_vcd(out.str());
    ASSERT_EQ(dump.error, "");
    const std::string q = first_value ? "1" : "0";
    // q at the rising edges 0, 10 and 20 (the state after the last
    // step): its first value, then a (1, then 0) or its negation.
    const auto at_edges = [&](const std::string& signal) {
      const std::string& values = dump.signals.at(signal);
      return std::string{values[0], values[2], values[4]};
    };
    EXPECT_EQ(at_edges("orvane.c1_one.q"), q + "10");
    EXPECT_EQ(at_edges("orvane.c2_two.q"), q + "01");
    for (const auto& [signal, values] : dump.signals)
      EXPECT_EQ(signal.find('#'), std::string::npos) << signal;
  }
}

}  // namespace
