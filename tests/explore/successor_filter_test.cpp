// Successor cases under a filter: left out when of no interest, only the
// first in case order when only the first counts, one standing for a whole
// split when any one will do; every case, with its condition, otherwise.
#include "next_state_evaluation.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using names = std::list<std::string>;

// One register x with next state x' = a or b, one output o = a, and a local
// d = b xor c that nobody reads: once a is split, the next state may still
// be open, while d goes on splitting cases that differ only by condition.
b_automaton* register_with_dead_logic() {
  names states{"x"}, nexts{"x'"}, inputs{"a", "b", "c"}, outputs{"o"},
      locals{"d"};
  b_autom_dec* declaration =
      new b_autom_dec(states, nexts, inputs, outputs, locals);
  vorbel_manager& m = *declaration->manager_associe();
  Bddexpressionwood* forest = declaration->wood_associee();
  const auto var = [&](const char* name) { return m.Bdd_var_by_name(name); };
  new Bddexpression("x'", forest, var("x'"), m.Bdd_or(var("a"), var("b")), 0, 0,
                    0);
  new Bddexpression("o", forest, var("o"), var("a"), 0, 0, 0);
  new Bddexpression("d", forest, var("d"), m.Bdd_xor(var("b"), var("c")), 0, 0,
                    0);
  int initial_values[2] = {0, 0};
  b_automaton* automaton =
      new b_automaton(declaration, initial_values, m.Bdd_one(), m.Bdd_zero());
  automaton->sort();
  return automaton;
}

struct found_case {
  bdd condition, next, outputs;
};

std::vector<found_case> every_case(b_automaton* automaton) {
  std::vector<bdd> conds, nexts, outs;
  bdd state = automaton->bdd_etat_init();
  const int count =
      evaluation_etats_suivants(*automaton, state, conds, nexts, outs);
  std::vector<found_case> cases;
  for (int c = 0; c < count; ++c)
    cases.push_back({conds[c], nexts[c], outs[c]});
  return cases;
}

std::vector<found_case> filtered_cases(b_automaton* automaton,
                                       const case_filter& filter) {
  successor_cases cases;
  next_state_evaluation(*automaton)
      .successors(automaton->bdd_etat_init(), cases, filter);
  std::vector<found_case> result;
  for (int c = 0; c < cases.count(); ++c)
    result.push_back({cases.condition(automaton->manager_associe(), c),
                      cases.nexts[c], cases.outs[c]});
  return result;
}

std::pair<bdd_node*, bdd_node*> key(const found_case& c) {
  return {c.next.node(), c.outputs.node()};
}

TEST(successor_filter, every_case_wanted_gives_the_cases_of_evaluation) {
  b_automaton* automaton = register_with_dead_logic();
  const std::vector<found_case> all = every_case(automaton);
  const std::vector<found_case> filtered = filtered_cases(
      automaton, [](const bdd&, const bdd&) { return case_interest::every; });

  ASSERT_GT(all.size(), 4u) << "the dead logic should split the cases further";
  ASSERT_EQ(filtered.size(), all.size());
  for (std::size_t c = 0; c < all.size(); ++c) {
    EXPECT_EQ(filtered[c].condition, all[c].condition) << c;
    EXPECT_EQ(filtered[c].next, all[c].next) << c;
    EXPECT_EQ(filtered[c].outputs, all[c].outputs) << c;
  }
}

TEST(
    successor_filter,
    only_the_first_wanted_keeps_the_first_case_of_each_next_state_and_outputs) {
  b_automaton* automaton = register_with_dead_logic();
  std::vector<found_case> firsts;
  std::set<std::pair<bdd_node*, bdd_node*>> met;
  for (const found_case& c : every_case(automaton))
    if (met.insert(key(c)).second) firsts.push_back(c);

  const std::vector<found_case> filtered = filtered_cases(
      automaton,
      [](const bdd&, const bdd&) { return case_interest::first_only; });

  // Later cases of a group may stay (the caller drops them), but every
  // first one must be there, with its condition, in case order.
  std::vector<found_case> kept_firsts;
  met.clear();
  for (const found_case& c : filtered)
    if (met.insert(key(c)).second) kept_firsts.push_back(c);
  ASSERT_EQ(kept_firsts.size(), firsts.size());
  for (std::size_t k = 0; k < firsts.size(); ++k) {
    EXPECT_EQ(kept_firsts[k].condition, firsts[k].condition) << k;
    EXPECT_EQ(kept_firsts[k].next, firsts[k].next) << k;
  }
}

TEST(successor_filter, cases_of_no_interest_and_stand_ins_for_a_split) {
  b_automaton* automaton = register_with_dead_logic();
  vorbel_manager& m = *automaton->manager_associe();
  const bdd o = m.Bdd_var_by_name("o");

  // Cases where o is 1 are of no interest: only those where a is 0 stay.
  const std::vector<found_case> without_o =
      filtered_cases(automaton, [&](const bdd&, const bdd& outputs) {
        return m.Bdd_imply(outputs, o) == 1 ? case_interest::none
                                            : case_interest::every;
      });
  ASSERT_FALSE(without_o.empty());
  for (const found_case& c : without_o)
    EXPECT_EQ(m.Bdd_imply(c.condition, m.Bdd_not(m.Bdd_var_by_name("a"))), 1);

  // Any one will do: each case stands for inputs that all lead where it
  // leads, and together the cases still cover every input.
  const std::vector<found_case> stand_ins = filtered_cases(
      automaton, [](const bdd&, const bdd&) { return case_interest::any_one; });
  for (const found_case& c : every_case(automaton)) {
    bool stood_for = false;
    for (const found_case& s : stand_ins)
      stood_for = stood_for || (m.Bdd_imply(c.condition, s.condition) == 1 &&
                                c.next == s.next && c.outputs == s.outputs);
    EXPECT_TRUE(stood_for);
  }
  bdd covered = m.Bdd_zero();
  for (const found_case& s : stand_ins)
    covered = m.Bdd_or(covered, s.condition);
  EXPECT_LT(stand_ins.size(), every_case(automaton).size());
  EXPECT_EQ(covered, m.Bdd_one());
}

}  // namespace
