// Next-state evaluation: the cases of a state in their order, automata
// without inputs, exact splits on products of several literals, states with
// more than 1024 cases, and the automaton's forest left as it was; and the
// ordering of equations by sort().
#include "automaton_builder.h"
#include "explore/next_state_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using names = automaton_builder::names;

// One next-state case per index c: conds[c] is the input condition under which the case holds,
// nexts[c] the next state it leads to, and outs[c] the output values it fixes.
struct evaluation_result {
  int count = 0;
  std::vector<bdd> conds, nexts, outs;
};

// The three vectors start empty and evaluation_etats_suivants fills them; its return value is the
// number of cases, which the tests read instead of the vectors' sizes.
evaluation_result evaluate(b_automaton* automaton, bdd state) {
  evaluation_result result;
  result.count = evaluation_etats_suivants(*automaton, state, result.conds,
                                           result.nexts, result.outs);
  return result;
}

// The value of f when the named variables take the given values.
bool value_under(vorbel_manager& m, const bdd& f,
                 const std::map<std::string, bool>& values) {
  // Builds the cube of the assignment, one literal per named variable, so that reducing f by it
  // leaves f's value at that point.
  bdd point = m.Bdd_one();
  for (const auto& [name, value] : values) {
    const bdd x = m.Bdd_var_by_name(name);
    point = m.Bdd_and(point, value ? x : m.Bdd_not(x));
  }
  const bdd restricted = m.Bdd_cube_reduce(f, point);
  // If the named variables do not cover f's support, the reduction is not fixed by the point and
  // the test reports it; only a result of exactly 1 from Bdd_is_one_tautologic counts as true.
  EXPECT_TRUE(m.Bdd_is_tautology(restricted)) << "not fixed by the point";
  return m.Bdd_is_one_tautologic(restricted) == 1;
}

// For every assignment of the inputs, exactly one case holds, and its output
// literal for `output` says what `expected` says.
void expect_exact_cases(
    b_automaton* automaton, const std::vector<std::string>& inputs,
    const std::string& output,
    const std::function<bool(const std::map<std::string, bool>&)>& expected) {
  vorbel_manager& m = *automaton->manager_associe();
  const evaluation_result result = evaluate(automaton, m.Bdd_one());
  const bdd o = m.Bdd_var_by_name(output);
  // Bit i of point is the value of inputs[i]; with inputs a, b, c, point 5 gives a = 1, b = 0, c =
  // 1.
  for (unsigned point = 0; point < (1u << inputs.size()); ++point) {
    std::map<std::string, bool> values;
    for (std::size_t i = 0; i < inputs.size(); ++i)
      values[inputs[i]] = ((point >> i) & 1) != 0;
    int holding = 0;
    for (int c = 0; c < result.count; ++c) {
      if (!value_under(m, result.conds[c], values)) continue;
      ++holding;
      // A case's output cube must imply either o or its negation; if it implies neither, the case
      // left the output undecided.
      const bool says_one = m.Bdd_imply(result.outs[c], o) == 1;
      const bool says_zero = m.Bdd_imply(result.outs[c], m.Bdd_not(o)) == 1;
      EXPECT_TRUE(says_one || says_zero)
          << "case " << c << " leaves the output free";
      EXPECT_EQ(says_one, expected(values))
          << "case " << c << " at point " << point;
    }
    // Exactly one holding case at each point means the cases' conditions split the input space
    // without overlap or gap.
    EXPECT_EQ(holding, 1) << "cases holding at point " << point;
  }
}

TEST(evaluation_cases,
     a_register_fed_by_an_input_gives_the_input_then_its_negation) {
  automaton_builder b({"x"}, {"xn"}, {"a"}, {});
  b.define("xn", b.var("a"));
  b_automaton* automaton = b.build_sorted();

  // From x = 0, xn = a gives the case a first and then not a, each with its matching next state;
  // with no outputs, each case's output cube is one.
  const evaluation_result result = evaluate(automaton, b.no("x"));

  ASSERT_EQ(result.count, 2);
  EXPECT_EQ(result.conds[0], b.var("a"));
  EXPECT_EQ(result.nexts[0], b.var("x"));
  EXPECT_EQ(result.outs[0], b.manager().Bdd_one());
  EXPECT_EQ(result.conds[1], b.no("a"));
  EXPECT_EQ(result.nexts[1], b.no("x"));
  EXPECT_EQ(result.outs[1], b.manager().Bdd_one());
}

TEST(evaluation_cases, an_automaton_without_inputs_has_one_case) {
  automaton_builder b({"x", "y"}, {"xn", "yn"}, {}, {"o", "one"});
  b.define("xn", b.no("x"));
  b.define("yn", b.var("x"));
  b.define("o", b.both(b.var("x"), b.var("y")));
  b.define("one", b.manager().Bdd_one());
  b_automaton* automaton = b.build_sorted();

  const evaluation_result result =
      evaluate(automaton, b.both(b.var("x"), b.no("y")));

  // Worked through: from x = 1, y = 0 the next state is xn = not x = 0 and yn = x = 1, and the
  // outputs are o = x and y = 0 and one = 1, all under the single condition one.
  ASSERT_EQ(result.count, 1);
  EXPECT_EQ(result.conds[0], b.manager().Bdd_one());
  EXPECT_EQ(result.nexts[0], b.both(b.no("x"), b.var("y")));
  EXPECT_EQ(result.outs[0], b.both(b.no("o"), b.var("one")));
}

TEST(evaluation_cases,
     a_product_of_two_literals_splits_into_it_then_the_cubes_of_its_negation) {
  automaton_builder b({}, {}, {"a", "b"}, {"o"});
  b.define("o", b.both(b.var("a"), b.var("b")));
  b_automaton* automaton = b.build_sorted();

  const evaluation_result result = evaluate(automaton, b.manager().Bdd_one());

  // The product a and b comes first; its negation is not kept as a whole but split into the cubes
  // a and not b, then not a, each fixing o at 0.
  ASSERT_EQ(result.count, 3);
  EXPECT_EQ(result.conds[0], b.both(b.var("a"), b.var("b")));
  EXPECT_EQ(result.outs[0], b.var("o"));
  EXPECT_EQ(result.conds[1], b.both(b.var("a"), b.no("b")));
  EXPECT_EQ(result.outs[1], b.no("o"));
  EXPECT_EQ(result.conds[2], b.no("a"));
  EXPECT_EQ(result.outs[2], b.no("o"));
}

// t = a and b, o = not t and a and c: o is 1 only at a, not b, c. Splitting
// on the implicant a and b of t, then restricting the rest by its negation
// as a whole, would fix o wrongly on one side.
TEST(evaluation_cases, splits_on_products_give_exact_constants) {
  automaton_builder b({}, {}, {"a", "b", "c"}, {"o"}, {"t"});
  b.define("t", b.both(b.var("a"), b.var("b")));
  b.define("o", b.both(b.manager().Bdd_not(b.var("t")),
                       b.both(b.var("a"), b.var("c"))));
  b_automaton* automaton = b.build_sorted();

  // All eight points of a, b, c are checked, so a case that fixes o wrongly on any point fails.
  expect_exact_cases(automaton, {"a", "b", "c"}, "o",
                     [](const std::map<std::string, bool>& v) {
                       return v.at("a") && !v.at("b") && v.at("c");
                     });
}

TEST(evaluation_cases, a_state_may_have_more_than_1024_cases) {
  std::vector<std::string> inputs;
  names input_names;
  // No cube smaller than a full assignment fixes the parity of 11 inputs, so each case must be a
  // full minterm: 2^11 = 2048 cases.
  for (int i = 0; i < 11; ++i) {
    inputs.push_back("i" + std::to_string(i));
    input_names.push_back(inputs.back());
  }
  automaton_builder b({}, {}, input_names, {"parity"});
  bdd parity = b.manager().Bdd_zero();
  for (const std::string& input : inputs)
    parity = b.manager().Bdd_xor(parity, b.var(input));
  b.define("parity", parity);
  b_automaton* automaton = b.build_sorted();

  // The vectors start at size 3, so the evaluator must grow them itself to hold more cases than
  // that.
  std::vector<bdd> conds(3), nexts(3), outs(3);
  bdd state = b.manager().Bdd_one();
  const int count =
      evaluation_etats_suivants(*automaton, state, conds, nexts, outs);

  ASSERT_EQ(count, 2048);
  ASSERT_GE(conds.size(), 2048u);
  bdd covered = b.manager().Bdd_zero();
  for (int c = 0; c < count; ++c) {
    // Each case must be disjoint from the union of all earlier ones, and the final union must be
    // one, so the 2048 conditions split the input space.
    EXPECT_EQ(b.manager().Bdds_excl(covered, conds[c]), 1) << c;
    covered = b.manager().Bdd_or(covered, conds[c]);
  }
  EXPECT_EQ(covered, b.manager().Bdd_one());
}

TEST(evaluation_cases, the_automaton_forest_is_left_as_it_was) {
  automaton_builder b({"x"}, {"xn"}, {"a", "b"}, {"o"}, {"l"});
  b.define("l", b.manager().Bdd_or(b.var("a"), b.var("x")));
  b.define("xn", b.both(b.var("l"), b.var("b")));
  b.define("o", b.manager().Bdd_xor(b.var("l"), b.var("b")));
  b_automaton* automaton = b.build_sorted();
  Bddexpressionwood* wood = automaton->wood_associee();

  // Snapshots every id, expression, date, user set and level of the forest before evaluation, so
  // that any change evaluation leaves behind shows up below.
  const std::set<long> ids = wood->exp_ids;
  std::vector<bdd> members;
  std::vector<int> early_dates;
  for (long i : ids) {
    members.push_back(wood->Exp_table()[i]->bdd_exp);
    early_dates.push_back(wood->Exp_table()[i]->early_date);
  }
  const std::vector<int> late_dates = wood->late_dates;
  const std::vector<index_set> users = wood->users;
  const int level = wood->nb_level;

  // With x at 0, l is a, so both xn = a and b and o = a xor b depend on a and b, which gives four
  // cases.
  EXPECT_EQ(evaluate(automaton, b.no("x")).count, 4);

  EXPECT_EQ(wood->exp_ids, ids);
  std::size_t k = 0;
  for (long i : ids) {
    EXPECT_EQ(wood->Exp_table()[i]->bdd_exp, members[k]) << i;
    EXPECT_EQ(wood->Exp_table()[i]->early_date, early_dates[k]) << i;
    ++k;
  }
  EXPECT_EQ(wood->late_dates, late_dates);
  EXPECT_EQ(wood->users, users);
  EXPECT_EQ(wood->nb_level, level);
  EXPECT_EQ(wood->common_bdd_manager, 0);
}

TEST(evaluation_sort, levels_an_acyclic_automaton_and_names_a_cycle) {
  automaton_builder acyclic({}, {}, {"a"}, {"o"}, {"l"});
  acyclic.define("l", acyclic.var("a"));
  acyclic.define("o", acyclic.var("l"));
  b_automaton* automaton = acyclic.build_sorted();
  // On an acyclic automaton sort() returns an empty list; the chain a to l to o gives three
  // levels, and max_date must match the forest's nb_level.
  EXPECT_TRUE(automaton->sort().empty());
  EXPECT_EQ(automaton->max_date, automaton->wood_associee()->nb_level);
  EXPECT_EQ(automaton->max_date, 3);

  automaton_builder cyclic({}, {}, {}, {"o"}, {"p", "q"});
  cyclic.define("p", cyclic.var("q"));
  cyclic.define("q", cyclic.var("p"));
  cyclic.define("o", cyclic.var("p"));
  // The cyclic automaton is made with build() instead of build_sorted(), and sort() is expected to
  // return the indices of the equations it finds on the cycle.
  b_automaton* looping = cyclic.build();
  // p (index 1) and q (index 2) are on the cycle.
  const std::list<long> caught = looping->sort();
  EXPECT_NE(std::find(caught.begin(), caught.end(), 1), caught.end());
  EXPECT_NE(std::find(caught.begin(), caught.end(), 2), caught.end());
}

}  // namespace
