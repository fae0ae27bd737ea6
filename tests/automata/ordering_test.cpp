// sort(): the dates of an automaton's equations, computed again on every
// call, so that a second call leaves the same dates, levels and cycle report
// as the first.
#include "automata/b_automaton.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using names = std::list<std::string>;

// y = not x', x' = a and b over one register x: two levels of equations.
std::unique_ptr<b_automaton> two_levels() {
  names states{"x"}, nexts{"x'"}, inputs{"a", "b"}, outputs{"y"}, locals;
  const auto declaration =
      std::make_unique<b_autom_dec>(states, nexts, inputs, outputs, locals);
  vorbel_manager& m = *declaration->manager_associe();
  Bddexpressionwood* forest = declaration->wood_associee();
  const auto var = [&m](const char* name) { return m.Bdd_var_by_name(name); };
  new Bddexpression("x'", forest, var("x'"), m.Bdd_and(var("a"), var("b")), 0,
                    0, 0);
  new Bddexpression("y", forest, var("y"), m.Bdd_not(var("x'")), 0, 0, 0);
  int initial_values[2] = {0, 0};
  return std::make_unique<b_automaton>(declaration.get(), initial_values,
                                       m.Bdd_one(), m.Bdd_zero());
}

struct dates {
  std::vector<int> early;
  std::vector<int> late;
  int max_date;
  std::list<long> latest_order;
};

dates dates_of(b_automaton* automaton) {
  dates d;
  Bddexpressionwood* wood = automaton->wood_associee();
  for (long i = 0; i < wood->nb_bdd_vars; ++i) {
    d.early.push_back(
        wood->exp_table[i] != nullptr ? wood->exp_table[i]->early_date : -1);
    d.late.push_back(wood->late_dates[i]);
  }
  d.max_date = automaton->max_date;
  d.latest_order = wood->latest_sort();
  return d;
}

TEST(ordering, a_second_sort_gives_the_dates_of_the_first) {
  const std::unique_ptr<b_automaton> automaton_object = two_levels();
  b_automaton* automaton = automaton_object.get();
  EXPECT_TRUE(automaton->sort().empty());
  const dates first = dates_of(automaton);
  ASSERT_GT(first.max_date, 1);
  EXPECT_TRUE(automaton->sort().empty());
  const dates second = dates_of(automaton);
  EXPECT_EQ(second.early, first.early);
  EXPECT_EQ(second.late, first.late);
  EXPECT_EQ(second.max_date, first.max_date);
  EXPECT_EQ(second.latest_order, first.latest_order);
}

}  // namespace
