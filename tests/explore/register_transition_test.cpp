// The successors computed from the composed next-state functions against the
// cases of evaluation, state by state: the same set of next states, and a
// broken property exactly where some case breaks it. Products of published
// circuits and of the shipped examples, read as a run reads them.
#include "explore/register_transition.h"
#include "automaton_builder.h"
#include "explore/next_state_evaluation.h"
#include "product_reading.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<b_automaton> product_of(const std::string& first,
                                        const std::string& second) {
  std::unique_ptr<b_automaton> product = product_of_files(first, second);
  if (product != nullptr) product->wood_associee()->compute_dates();
  return product;
}

std::string state_text(b_automaton* automaton, const bdd& cube) {
  vorbel_manager* m = automaton->manager_associe();
  std::vector<int> literals(static_cast<std::size_t>(m->var_count));
  m->Bdd_to_literals(cube, literals.data());
  std::string text;
  for (int k = 0; k < automaton->state_var_count; ++k)
    text += literals[k] == 1 ? '1' : literals[k] == 0 ? '0' : '-';
  return text;
}

// Walks the first `most_states` states breadth first with evaluation's cases
// and compares each with the composed functions of a transition of its own
// (a transition visits a set of next states only once).
void expect_same_successors(b_automaton* product, std::size_t most_states,
                            long node_limit = 1000000) {
  vorbel_manager* m = product->manager_associe();
  const std::string watched = product->nom_output(product->nb_outputs() - 1);
  const bdd property = m->Bdd_var_by_name(watched);
  ASSERT_NE(register_transition::compose(*product, watched), nullptr);

  std::deque<bdd> queue{product->bdd_etat_init()};
  std::set<std::string> seen{state_text(product, queue.front())};
  std::size_t expanded = 0;
  next_state_evaluation evaluation(*product);
  while (!queue.empty() && expanded++ < most_states) {
    const bdd state = queue.front();
    queue.pop_front();
    successor_cases cases;
    evaluation.successors(state, cases);
    std::set<std::string> expected;
    bool broken = false;
    for (int c = 0; c < cases.count(); ++c) {
      expected.insert(state_text(product, cases.nexts[c]));
      broken = broken || m->Bdd_imply(property, cases.outs[c]) == 0;
      if (seen.insert(state_text(product, cases.nexts[c])).second)
        queue.push_back(cases.nexts[c]);
    }

    std::multiset<std::string> got;
    const auto transition =
        register_transition::compose(*product, watched, node_limit);
    const bool kept =
        transition->expand(state_text(product, state),
                           [&](const std::string& next) { got.insert(next); });
    const std::string where = "from state " + state_text(product, state);
    ASSERT_EQ(kept, !broken) << where;
    if (kept) {
      EXPECT_EQ(got,
                std::multiset<std::string>(expected.begin(), expected.end()))
          << where;
    }
  }
}

std::string example(const std::string& name) {
  return std::string(ORVANE_SOURCE_DIR) + "/examples/" + name + ".blif";
}

TEST(register_transition,
     examples_give_the_successors_and_the_broken_property_of_evaluation) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"controller_binary", "controller_onehot"},
      {"controller_onehot", "controller_onehot_wrong"},
  };
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(first + " and " + second);
    const std::unique_ptr<b_automaton> product =
        product_of(example(first), example(second));
    ASSERT_NE(product, nullptr);
    expect_same_successors(product.get(), 1000);
  }
}

TEST(register_transition,
     published_circuits_give_the_successors_of_evaluation) {
  const std::vector<std::pair<std::string, std::string>> circuits = {
      {"iscas89", "s27"},  {"iscas89", "s208.1"}, {"iscas89", "s298"},
      {"iscas89", "s386"}, {"mcnc", "bbara"},     {"mcnc", "dk14"},
      {"mcnc", "kirkman"},
  };
  for (const auto& [suite, name] : circuits) {
    const std::string folder = benchmark_folder(suite);
    if (folder.empty())
      GTEST_SKIP() << "shared/blif/" << suite << " is not there";
    const std::string file = folder + "/" + name + ".blif";
    if (!std::filesystem::exists(file)) continue;
    SCOPED_TRACE(name);
    const std::unique_ptr<b_automaton> product = product_of(file, file);
    ASSERT_NE(product, nullptr);
    expect_same_successors(product.get(), 150);
    // Composed anew at each state, in managers rebuilt at each state.
    expect_same_successors(product.get(), 150, 1);
  }
}

std::set<std::string> reached_states(b_automaton* product, long node_limit) {
  const auto transition =
      register_transition::compose(*product, "equiv", node_limit);
  std::set<std::string> reached{transition->initial_state()};
  std::deque<std::string> queue{transition->initial_state()};
  while (!queue.empty()) {
    const std::string state = queue.front();
    queue.pop_front();
    transition->expand(state, [&](const std::string& next) {
      if (reached.insert(next).second) queue.push_back(next);
    });
  }
  return reached;
}

TEST(register_transition,
     managers_rebuilt_at_every_state_reach_the_same_states) {
  const std::string folder = benchmark_folder("iscas89");
  if (folder.empty()) GTEST_SKIP() << "shared/blif/iscas89 is not there";
  const std::unique_ptr<b_automaton> product =
      product_of(folder + "/s298.blif", folder + "/s298.blif");
  ASSERT_NE(product, nullptr);
  const std::set<std::string> reached = reached_states(product.get(), 1000000);
  EXPECT_GT(reached.size(), 100u);
  EXPECT_EQ(reached_states(product.get(), 1), reached);
}

// The composition is made at the first state, within that state's share:
// a share that ends during it stops it, and the next share goes on where it
// stopped. Shares of 1, 2, 4 ... steps stop it many times; the states
// reached must be those of a composition made at once.
TEST(register_transition, a_composition_stopped_by_its_share_goes_on_after_it) {
  const std::string folder = benchmark_folder("iscas89");
  if (folder.empty()) GTEST_SKIP() << "shared/blif/iscas89 is not there";
  const std::unique_ptr<b_automaton> product =
      product_of(folder + "/s386.blif", folder + "/s386.blif");
  ASSERT_NE(product, nullptr);
  const std::set<std::string> expected = reached_states(product.get(), 1000000);

  const auto transition = register_transition::compose(*product, "equiv");
  work_budget budget(1L << 40, 1);
  std::set<std::string> reached{transition->initial_state()};
  std::deque<std::string> queue{transition->initial_state()};
  int stops_at_first_state = 0;
  while (!queue.empty()) {
    const std::string state = queue.front();
    const register_transition::expansion expanded = transition->expand(
        state,
        [&](const std::string& next) {
          if (reached.insert(next).second) queue.push_back(next);
        },
        budget);
    ASSERT_NE(expanded, register_transition::expansion::property_may_break);
    if (expanded == register_transition::expansion::out_of_work) {
      if (state == transition->initial_state() && reached.size() == 1)
        ++stops_at_first_state;
      ASSERT_TRUE(budget.next_share());
      continue;
    }
    queue.pop_front();
  }
  EXPECT_GT(stops_at_first_state, 1);
  EXPECT_EQ(reached, expected);
}

// Evaluation of these automata leaves a register without a value or reports
// an output beside the watched one: the cases are not the composed values.
TEST(register_transition,
     automata_whose_cases_are_not_composed_values_are_refused) {
  {
    automaton_builder free_register({"x", "y"}, {"x'", "y'"}, {"a"}, {"equiv"});
    free_register.define("x'", free_register.var("a"));
    free_register.define("equiv", free_register.var("x"));
    EXPECT_EQ(register_transition::compose(*free_register.build_sorted({0, 0}),
                                           "equiv"),
              nullptr);
  }
  {
    automaton_builder two_outputs({"x"}, {"x'"}, {"a"}, {"o", "equiv"});
    two_outputs.define("x'", two_outputs.var("a"));
    two_outputs.define("o", two_outputs.var("x"));
    two_outputs.define("equiv", two_outputs.manager().Bdd_one());
    EXPECT_EQ(
        register_transition::compose(*two_outputs.build_sorted({0}), "equiv"),
        nullptr);
  }
  {
    automaton_builder plain({"x"}, {"x'"}, {"a"}, {"o", "equiv"});
    plain.define("x'", plain.var("a"));
    plain.define("equiv", plain.manager().Bdd_one());
    EXPECT_NE(register_transition::compose(*plain.build_sorted({0}), "equiv"),
              nullptr);
  }
}

}  // namespace
