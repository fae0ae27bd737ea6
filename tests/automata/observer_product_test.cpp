// The equivalence observer and the product it forms with two automata: the
// worked layout, pairing in the first automaton's output order, automata
// without outputs, unpaired outputs and null arguments.
#include "automata/equivalence_observer.h"
#include "automaton_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using names = std::list<std::string>;

using part_builder = automaton_builder;

using automaton_ptr = std::unique_ptr<b_automaton>;
using connectors_ptr = std::unique_ptr<b_automaton_connector[]>;

std::vector<std::string> variable_names(const automaton_ptr& automaton) {
  std::vector<std::string> result;
  vorbel_manager* manager = automaton->manager_associe();
  for (int i = 0; i < manager->var_count; ++i)
    result.push_back(manager->Name_var_by_index(i));
  return result;
}

bdd var_at(const automaton_ptr& automaton, int index) {
  return automaton->manager_associe()->Bdd_var_by_index(index);
}

// The pointer is null at a position that has no equation, such as an input; tests only ask for
// positions that have one.
Bddexpression* equation_at(const automaton_ptr& automaton, int index) {
  return automaton->wood_associee()->Exp_table()[index];
}

// In the product, the register s (1) and register t (0) come first, then their next states, the
// shared input a, and the output equiv. The observer's inputs follow as locals named with the
// "observer_" prefix, and the two consumed outputs come last as autom1_o and autom2_o.
TEST(observer_product, worked_layout_of_two_one_register_automata) {
  part_builder first({"s"}, {"sn"}, {"a"}, {"o"});
  first.define("sn", first.var("a"));
  first.define("o", first.var("s"));
  part_builder second({"t"}, {"tn"}, {"a"}, {"o"});
  second.define("tn", second.manager().Bdd_not(second.var("a")));
  second.define("o", second.var("t"));

  const automaton_ptr product(
      observateur_equivalence(first.build({1}), second.build({0})));

  ASSERT_NE(product.get(), nullptr);
  EXPECT_EQ(variable_names(product),
            (std::vector<std::string>{
                "autom1_s", "autom2_t", "autom1_sn", "autom2_tn", "a", "equiv",
                "observer_equiv_observer_autom1_o",
                "observer_equiv_observer_autom2_o", "autom1_o", "autom2_o"}));
  // Both parts' "o" outputs are consumed by connectors, so equiv is the only product output.
  EXPECT_EQ(product->outputs_list(), (names{"equiv"}));
  // The equations are the two next states (2, 3), equiv (5), the two copies into the observer's
  // inputs (6, 7) and the two outputs that became locals (8, 9). The input at 4 has none.
  EXPECT_EQ(product->wood_associee()->exp_ids,
            (std::set<long>{2, 3, 5, 6, 7, 8, 9}));

  vorbel_manager* m = product->manager_associe();
  EXPECT_EQ(equation_at(product, 2)->bdd_exp, var_at(product, 4));
  EXPECT_EQ(equation_at(product, 3)->bdd_exp, m->Bdd_not(var_at(product, 4)));
  // equiv compares the observer's two inputs, and each of those copies one part's "o" local, which
  // reads that part's register.
  EXPECT_EQ(equation_at(product, 5)->bdd_exp,
            m->Bdd_eq(var_at(product, 6), var_at(product, 7)));
  EXPECT_EQ(equation_at(product, 6)->bdd_exp, var_at(product, 8));
  EXPECT_EQ(equation_at(product, 7)->bdd_exp, var_at(product, 9));
  EXPECT_EQ(equation_at(product, 8)->bdd_exp, var_at(product, 0));
  EXPECT_EQ(equation_at(product, 9)->bdd_exp, var_at(product, 1));
  // Next states and equiv are marked 1; the copies and the outputs that became locals keep 0.
  for (int index : {2, 3, 5})
    EXPECT_EQ(equation_at(product, index)->user_type, 1) << index;
  for (int index : {6, 7, 8, 9})
    EXPECT_EQ(equation_at(product, index)->user_type, 0) << index;

  EXPECT_EQ(product->initial_values[0], 1);
  EXPECT_EQ(product->initial_values[1], 0);
  EXPECT_EQ(product->assertion, m->Bdd_zero());
  EXPECT_EQ(product->invariant, m->Bdd_zero());
}

// equiv_observer pairs names in the first list's order, x then y. For each pair it writes one
// connector from automaton 0 and one from automaton 1, taking the output positions from each list:
// x is at 1 in the second, so the second connector reads output 1. Observer inputs 0 to 3 receive
// them in that order.
TEST(observer_product, pairs_follow_the_first_automaton_output_order) {
  names first{"x", "y"};
  names second{"y", "x"};
  int count = -1;
  b_automaton_connector* connectors = nullptr;

  const automaton_ptr observer(
      equiv_observer(first, second, &count, &connectors));
  // The connector array handed back through the out parameter is owned here and released with
  // delete[].
  const connectors_ptr wires(connectors);

  ASSERT_EQ(count, 4);
  const int expected[4][4] = {
      {0, 0, 2, 0}, {1, 1, 2, 1}, {0, 1, 2, 2}, {1, 0, 2, 3}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(connectors[k].from_automaton, expected[k][0]) << k;
    EXPECT_EQ(connectors[k].from_output, expected[k][1]) << k;
    EXPECT_EQ(connectors[k].to_automaton, expected[k][2]) << k;
    EXPECT_EQ(connectors[k].to_input, expected[k][3]) << k;
  }
  EXPECT_EQ(
      variable_names(observer),
      (std::vector<std::string>{
          "equiv_observer_autom1_x", "equiv_observer_autom2_x",
          "equiv_observer_autom1_y", "equiv_observer_autom2_y", "equiv"}));
  vorbel_manager* m = observer->manager_associe();
  // equiv is the AND, over the pairs, of the equality of the two inputs each pair gets.
  const bdd expected_equiv =
      m->Bdd_and(m->Bdd_eq(var_at(observer, 0), var_at(observer, 1)),
                 m->Bdd_eq(var_at(observer, 2), var_at(observer, 3)));
  EXPECT_EQ(equation_at(observer, 4)->bdd_exp, expected_equiv);
  EXPECT_EQ(equation_at(observer, 4)->user_type, 1);
}

// Only "x" is present in both lists, so there is one pair and count is 2. The entries after the
// count are marked with -1.
TEST(observer_product, unpaired_outputs_stay_outputs_before_equiv) {
  names first{"x", "only1"};
  names second{"only2", "x"};
  int count = -1;
  b_automaton_connector* connectors = nullptr;
  const automaton_ptr observer(
      equiv_observer(first, second, &count, &connectors));
  const connectors_ptr wires(connectors);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(connectors[2].from_automaton, -1);
  EXPECT_EQ(connectors[3].to_input, -1);

  part_builder a({}, {}, {"i"}, {"only1", "x"});
  a.define("only1", a.var("i"));
  a.define("x", a.var("i"));
  part_builder b({}, {}, {"i"}, {"only2", "x"});
  b.define("only2", b.var("i"));
  b.define("x", b.var("i"));
  const automaton_ptr product(observateur_equivalence(a.build(), b.build()));
  // Unpaired outputs are not connected, so they stay product outputs, in first-then-second order,
  // ahead of equiv.
  EXPECT_EQ(product->outputs_list(), (names{"only1", "only2", "equiv"}));
}

// With no outputs there are no pairs, so equiv is the empty AND, the constant one. The layout
// holds only a's input and equiv, since b declares nothing.
TEST(observer_product, automata_without_outputs_give_equiv_constant_one) {
  part_builder a({}, {}, {"i"}, {});
  part_builder b({}, {}, {}, {});
  const automaton_ptr product(observateur_equivalence(a.build(), b.build()));

  EXPECT_EQ(variable_names(product), (std::vector<std::string>{"i", "equiv"}));
  EXPECT_EQ(equation_at(product, 1)->bdd_exp,
            product->manager_associe()->Bdd_one());
}

// Either argument null makes observateur_equivalence return null instead of a product.
TEST(observer_product, a_null_automaton_gives_no_product) {
  part_builder a({}, {}, {}, {});
  b_automaton* automaton = a.build();
  EXPECT_EQ(observateur_equivalence(nullptr, automaton), nullptr);
  EXPECT_EQ(observateur_equivalence(automaton, nullptr), nullptr);
}

}  // namespace
