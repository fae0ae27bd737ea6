// The first value the waveform gives registers without an initial value:
// what the first step's condition says, 0 where it says nothing; the
// same-named registers of the two circuits alike whenever the condition
// allows; every one at 0 when the run starts them at 0.
#include "automaton_builder.h"
#include "counterexample_waveform.h"
#include "equivalence_observer.h"
#include "vcd_reading.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

namespace {

// A circuit of one free register that reads input a (or its negation) and
// drives output f.
std::unique_ptr<b_automaton> free_register_circuit(
    const std::string& register_name, bool negated) {
  automaton_builder b({register_name}, {"n"}, {"a"}, {"f"});
  b.define("n", negated ? b.no("a") : b.var("a"));
  b.define("f", b.var(register_name));
  return b.take_sorted({free_initial_value});
}

struct start_case {
  const char* what;
  std::string second_register;
  bool start_at_zero;
  // The first step's condition over the product's variables.
  std::function<bdd(vorbel_manager&)> condition;
  std::string first_value;
  std::string second_value;
};

bdd var(vorbel_manager& m, const std::string& name) {
  return m.Bdd_var_by_name(name);
}

TEST(free_register_start, follows_the_condition_then_pairs_then_zero) {
  const start_case cases[] = {
      {"nothing said: both at 0", "q", false,
       [](vorbel_manager& m) { return m.Bdd_one(); }, "0", "0"},
      {"one said 1: its namesake alike", "q", false,
       [](vorbel_manager& m) { return var(m, "autom1_q"); }, "1", "1"},
      {"the second said 1: the first alike", "q", false,
       [](vorbel_manager& m) {
         return m.Bdd_and(var(m, "autom2_q"), var(m, "a"));
       },
       "1", "1"},
      {"said apart: kept apart", "q", false,
       [](vorbel_manager& m) {
         return m.Bdd_and(var(m, "autom1_q"), m.Bdd_not(var(m, "autom2_q")));
       },
       "1", "0"},
      {"a choice: 0 first", "q", false,
       [](vorbel_manager& m) {
         return m.Bdd_or(var(m, "autom1_q"), var(m, "a"));
       },
       "0", "0"},
      {"other names: each alone", "r", false,
       [](vorbel_manager& m) { return var(m, "autom1_q"); }, "1", "0"},
      {"starting at 0: nothing said", "q", true,
       [](vorbel_manager& m) { return m.Bdd_one(); }, "0", "0"},
      {"starting at 0: each alone", "q", true,
       [](vorbel_manager& m) { return var(m, "autom1_q"); }, "1", "0"},
  };
  for (const start_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<b_automaton> first =
        free_register_circuit("q", false);
    const std::unique_ptr<b_automaton> second =
        free_register_circuit(c.second_register, true);
    // Before the path, which holds diagrams of its manager.
    const std::unique_ptr<b_automaton> owned_product(
        observateur_equivalence(first.get(), second.get()));
    b_automaton* product = owned_product.get();
    ASSERT_TRUE(product->sort().empty());
    vorbel_manager& m = *product->manager_associe();
    FSM_context path;
    path.define_manager(&m);
    path.add_state(m.Bdd_one());
    path.add_trans(c.condition(m), m.Bdd_one(), m.Bdd_one());

    std::ostringstream out;
    write_counterexample_waveform(
        out, "today", "orvane", product, {first.get(), "one.blif"},
        {second.get(), "two.blif"}, path, c.start_at_zero);
    const vcd_contents dump = read_vcd(out.str());
    ASSERT_EQ(dump.error, "");
    EXPECT_EQ(dump.signals.at("orvane.c1_one.q").substr(0, 1), c.first_value);
    EXPECT_EQ(
        dump.signals.at("orvane.c2_two." + c.second_register).substr(0, 1),
        c.second_value);
  }
}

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
    vorbel_manager& m = *product->manager_associe();
    FSM_context path;
    path.define_manager(&m);
    path.add_state(product->bdd_etat_init());
    const bdd start = var(m, "q#init");
    path.add_trans(
        m.Bdd_and(first_value ? start : m.Bdd_not(start), var(m, "a")),
        m.Bdd_one(), m.Bdd_one());
    path.add_trans(m.Bdd_one(), m.Bdd_one(), m.Bdd_one());

    std::ostringstream out;
    write_counterexample_waveform(out, "today", "orvane", product,
                                  {first.get(), "one.blif"},
                                  {second.get(), "two.blif"}, path);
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
