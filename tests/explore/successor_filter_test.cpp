// Successor cases under a filter: left out when of no interest, only the
// first in case order when only the first counts, one standing for a whole
// split when any one will do; every case, with its condition, otherwise.
#include "automaton_builder.h"
#include "explore/next_state_evaluation.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// One register x with next state x' = a or b, one output o = a, and a local
// d = b xor c that nobody reads: once a is split, the next state may still
// be open, while d goes on splitting cases that differ only by condition.
std::unique_ptr<b_automaton> register_with_dead_logic() {
  automaton_builder b({"x"}, {"x'"}, {"a", "b", "c"}, {"o"}, {"d"});
  vorbel_manager& m = b.manager();
  b.define("x'", m.Bdd_or(b.var("a"), b.var("b")));
  b.define("o", b.var("a"));
  b.define("d", m.Bdd_xor(b.var("b"), b.var("c")));
  return b.take_sorted({0});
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
  const std::unique_ptr<b_automaton> owned = register_with_dead_logic();
  b_automaton* automaton = owned.get();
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
  const std::unique_ptr<b_automaton> owned = register_with_dead_logic();
  b_automaton* automaton = owned.get();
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
  const std::unique_ptr<b_automaton> owned = register_with_dead_logic();
  b_automaton* automaton = owned.get();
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
