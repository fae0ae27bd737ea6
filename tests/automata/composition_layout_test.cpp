// The synchronous product: the layout of its variables, the equations it
// carries over, shared inputs, merged outputs, connectors, and names that
// two product signals would share.
#include "automata/b_automaton.h"
#include "automata/name_clashes.h"
#include "automaton_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using names = std::list<std::string>;

using part_builder = automaton_builder;

using product_ptr = std::unique_ptr<b_automaton>;

// Reads the manager's names from index 0 up to var_count, so the result is the product's whole
// variable layout in index order, and tests compare it with one vector literal.
std::vector<std::string> variable_names(const product_ptr& product) {
  std::vector<std::string> result;
  vorbel_manager* manager = product->manager_associe();
  for (int i = 0; i < manager->var_count; ++i)
    result.push_back(manager->Name_var_by_index(i));
  return result;
}

// The variable at a layout position as a BDD, so that equations can be checked against expressions
// built from product positions.
bdd product_var(const product_ptr& product, int index) {
  return product->manager_associe()->Bdd_var_by_index(index);
}

// The forest's expression table is indexed by the variable an equation defines, so the right
// member of the equation for position 10 is found at entry 10.
const bdd& right_member(const product_ptr& product, int index) {
  Bddexpression* e = product->wood_associee()->Exp_table()[index];
  EXPECT_NE(e, nullptr) << "no equation at " << index;
  return e->bdd_exp;
}

// The product constructor takes counts and raw arrays; parts and part_names are read in parallel,
// so part_names needs one entry per part. The vectors are parameters, so their arrays stay alive
// until the constructor returns.
product_ptr compose(std::vector<b_automaton*> parts,
                    std::vector<std::string> part_names,
                    std::vector<b_automaton_connector> connectors = {}) {
  return std::make_unique<b_automaton>(
      static_cast<int>(parts.size()), parts.data(), part_names.data(),
      static_cast<int>(connectors.size()), connectors.data());
}

// The expected layout puts every part's registers first (s at 0, then t and u at 1 and 2), then
// next states at 3 to 5, then the inputs shared by name ("b" appears once, at 7), then outputs at
// 8 and 9, then the locals at 10. Registers and locals carry the part name as a prefix; inputs and
// outputs keep their plain names.
TEST(composition_layout,
     registers_first_then_next_states_then_shared_inputs_outputs_locals) {
  part_builder first({"s"}, {"sn"}, {"a", "b"}, {"o"}, {"l"});
  first.define("l", first.manager().Bdd_and(first.var("a"), first.var("s")));
  first.define("sn", first.var("l"));
  first.define("o", first.var("b"));
  part_builder second({"t", "u"}, {"tn", "un"}, {"b"}, {"p"}, {});
  second.define("tn", second.var("b"));
  second.define("p", second.var("u"));

  const product_ptr product =
      compose({first.build({1}), second.build({0, 1})}, {"autom1", "autom2"});

  EXPECT_EQ(variable_names(product),
            (std::vector<std::string>{"autom1_s", "autom2_t", "autom2_u",
                                      "autom1_sn", "autom2_tn", "autom2_un",
                                      "a", "b", "o", "p", "autom1_l"}));
  // Two inputs rather than three, because both parts' "b" is one product input.
  EXPECT_EQ(product->state_var_count, 3);
  EXPECT_EQ(product->input_count, 2);
  EXPECT_EQ(product->output_count, 2);
  EXPECT_EQ(product->local_count, 1);
  // build({1}) gives s the value 1 and build({0, 1}) gives t 0 and u 1. The table holds one entry
  // per product variable, 11 in all, not only the three registers.
  EXPECT_EQ(product->initial_values[0], 1);
  EXPECT_EQ(product->initial_values[1], 0);
  EXPECT_EQ(product->initial_values[2], 1);
  EXPECT_EQ(product->initial_values.size(), 11u);

  vorbel_manager* m = product->manager_associe();
  // Equations exist for sn (3), tn (4), o (8), p (9) and l (10); un at 5 has none because the
  // second part never defines it.
  EXPECT_EQ(product->wood_associee()->exp_ids,
            (std::set<long>{3, 4, 8, 9, 10}));
  // Each part's equation is rewritten over product positions: l = a and s becomes variable 6 and
  // variable 0.
  EXPECT_EQ(right_member(product, 10),
            m->Bdd_and(product_var(product, 6), product_var(product, 0)));
  // sn = l points at the local at 10. tn and o both read the single shared b at 7, and p = u reads
  // 2.
  EXPECT_EQ(right_member(product, 3), product_var(product, 10));
  EXPECT_EQ(right_member(product, 4), product_var(product, 7));
  EXPECT_EQ(right_member(product, 8), product_var(product, 7));
  EXPECT_EQ(right_member(product, 9), product_var(product, 2));
  // Next-state and output equations are kept by simplification; locals not.
  Bddexpression** table = product->wood_associee()->Exp_table();
  EXPECT_EQ(table[3]->user_type, 1);
  EXPECT_EQ(table[4]->user_type, 1);
  EXPECT_EQ(table[8]->user_type, 1);
  EXPECT_EQ(table[9]->user_type, 1);
  EXPECT_EQ(table[10]->user_type, 0);
  // A BLIF automaton's assertion (1) with another's (1) stays 1.
  EXPECT_EQ(product->assertion, m->Bdd_one());
  EXPECT_EQ(product->invariant, m->Bdd_zero());
}

// Both parts define "o", so the product has one output "o", and its equation is the OR of a (0)
// and b (1). The layout is only a, b, o, because neither part has registers or locals.
TEST(composition_layout, outputs_of_one_name_merge_into_one_output_by_or) {
  part_builder first({}, {}, {"a", "b"}, {"o"}, {});
  first.define("o", first.var("a"));
  part_builder second({}, {}, {"b"}, {"o"}, {});
  second.define("o", second.var("b"));

  const product_ptr product =
      compose({first.build(), second.build()}, {"autom1", "autom2"});

  EXPECT_EQ(variable_names(product), (std::vector<std::string>{"a", "b", "o"}));
  EXPECT_EQ(right_member(product, 2),
            product->manager_associe()->Bdd_or(product_var(product, 0),
                                               product_var(product, 1)));
  EXPECT_EQ(product->wood_associee()->Exp_table()[2]->user_type, 1);
}

// The connector {0, 0, 2, 0} links part 0's output 0 to part 2's input 0; the empty middle part
// only holds index 1. The connected input becomes the local observer_i at 2, ahead of the
// connected output, which becomes the local autom1_o at 3. Neither "o" nor "i" stays a product
// signal.
TEST(composition_layout,
     connected_inputs_come_first_among_locals_with_a_copy_equation) {
  part_builder source({}, {}, {"a"}, {"o"}, {});
  source.define("o", source.manager().Bdd_not(source.var("a")));
  part_builder middle({}, {}, {}, {}, {});
  part_builder sink({}, {}, {"i"}, {"r"}, {});
  sink.define("r", sink.var("i"));

  const product_ptr product =
      compose({source.build(), middle.build(), sink.build()},
              {"autom1", "autom2", "observer"}, {{0, 0, 2, 0}});

  EXPECT_EQ(variable_names(product),
            (std::vector<std::string>{"a", "r", "observer_i", "autom1_o"}));
  // The connected input gets a copy equation from the output's local, the output keeps its own
  // equation (not a at 3), and r reads the local at 2.
  EXPECT_EQ(right_member(product, 2), product_var(product, 3));
  EXPECT_EQ(right_member(product, 3),
            product->manager_associe()->Bdd_not(product_var(product, 0)));
  EXPECT_EQ(right_member(product, 1), product_var(product, 2));
  // The output that became a local keeps user type 0.
  EXPECT_EQ(product->wood_associee()->Exp_table()[3]->user_type, 0);
}

// Two connectors leave output 0 of part 0, so there is only one local autom1_o (at 4) and both
// inputs, at 2 and 3, copy from it.
TEST(composition_layout,
     one_output_feeding_two_inputs_is_one_local_with_two_copies) {
  part_builder source({}, {}, {"a"}, {"o"}, {});
  source.define("o", source.var("a"));
  part_builder sink({}, {}, {"i", "j"}, {"r"}, {});
  sink.define("r", sink.manager().Bdd_xor(sink.var("i"), sink.var("j")));

  const product_ptr product =
      compose({source.build(), sink.build()}, {"autom1", "observer"},
              {{0, 0, 1, 0}, {0, 0, 1, 1}});

  EXPECT_EQ(variable_names(product),
            (std::vector<std::string>{"a", "r", "observer_i", "observer_j",
                                      "autom1_o"}));
  EXPECT_EQ(right_member(product, 2), product_var(product, 4));
  EXPECT_EQ(right_member(product, 3), product_var(product, 4));
  EXPECT_TRUE(repeated_signal_names(*product).empty());
}

// Because "autom2" has no connector, its input keeps the plain name autom1_x and sits at 1.
// "autom1"'s local x would take the same name, so it goes last, at 4, with a suffix.
TEST(composition_layout,
     a_name_two_signals_would_share_keeps_the_layout_and_is_reported) {
  // autom2's unconnected input "autom1_x" meets autom1's local x.
  part_builder first({}, {}, {"a"}, {"o"}, {"x"});
  first.define("x", first.var("a"));
  first.define("o", first.var("x"));
  part_builder second({}, {}, {"autom1_x"}, {"p"}, {});
  second.define("p", second.var("autom1_x"));

  const product_ptr product =
      compose({first.build(), second.build()}, {"autom1", "autom2"});

  std::vector<std::string> variables = variable_names(product);
  ASSERT_EQ(variables.size(), 5u);
  EXPECT_EQ(variables[1], "autom1_x");
  // rfind with position 0 checks only that the name starts with "autom1_x#"; whatever follows the
  // '#' is not checked.
  EXPECT_EQ(variables[4].rfind("autom1_x#", 0), 0u) << variables[4];
  // local_names still holds the name without the suffix, and that is the name
  // repeated_signal_names reports.
  EXPECT_EQ(product->local_names, (std::vector<std::string>{"autom1_x"}));
  // The suffixed local (4) = a (0), o (2) reads that local, and p (3) reads the input at 1. The
  // names clash, but the two signals stay distinct variables.
  EXPECT_EQ(right_member(product, 4), product_var(product, 0));
  EXPECT_EQ(right_member(product, 2), product_var(product, 4));
  EXPECT_EQ(right_member(product, 3), product_var(product, 1));
  EXPECT_EQ(repeated_signal_names(*product),
            (std::list<std::string>{"autom1_x"}));
}

}  // namespace
