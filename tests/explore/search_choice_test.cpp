// The chooser: the reference search when forced, by a parameter or by the
// environment; the composed count when the cases are the composed
// functions' values; the case count otherwise, with the reason; and the
// choice written on standard error only when asked.
#include "automaton_builder.h"
#include "explore/exploration.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// x' = a, equiv = 1: the cases of a state are the composed values.
std::unique_ptr<b_automaton> composable() {
  automaton_builder plain({"x"}, {"x'"}, {"a"}, {"equiv"});
  plain.define("x'", plain.var("a"));
  plain.define("equiv", plain.manager().Bdd_one());
  return plain.take_sorted({0});
}

// The same with an output o beside equiv: not the composed values.
std::unique_ptr<b_automaton> with_second_output() {
  automaton_builder two({"x"}, {"x'"}, {"a"}, {"o", "equiv"});
  two.define("x'", two.var("a"));
  two.define("o", two.var("x"));
  two.define("equiv", two.manager().Bdd_one());
  return two.take_sorted({0});
}

class no_listener : public exploration_listener {
public:
  void violation(const shared_path&) override { ++count; }
  int count = 0;
};

TEST(search_choice, each_automaton_gets_its_search_and_reason) {
  const explore_parameters defaults;
  const search_choice composed =
      choose_search(*composable(), "equiv", defaults);
  EXPECT_EQ(composed.kind, search_kind::composed_count);
  EXPECT_NE(composed.transition, nullptr);

  const search_choice cases =
      choose_search(*with_second_output(), "equiv", defaults);
  EXPECT_EQ(cases.kind, search_kind::case_count);
  EXPECT_NE(
      cases.reason.find("an output other than the watched one has an equation"),
      std::string::npos)
      << cases.reason;
}

TEST(search_choice,
     the_reference_search_is_forced_by_parameter_or_environment) {
  explore_parameters forced;
  forced.force_reference = true;
  EXPECT_EQ(choose_search(*composable(), "equiv", forced).kind,
            search_kind::reference);

  explore_parameters by_environment;
  by_environment.reference_from_environment = true;
  const search_choice choice =
      choose_search(*composable(), "equiv", by_environment);
  EXPECT_EQ(choice.kind, search_kind::reference);
  EXPECT_EQ(choice.reason, "forced (ORVANE_REFERENCE_SEARCH=1)");
  EXPECT_EQ(choose_search(*composable(), "equiv", explore_parameters()).kind,
            search_kind::composed_count);
}

TEST(search_choice, the_choice_is_shown_only_when_asked) {
  no_listener listener;
  explore_parameters parameters;
  testing::internal::CaptureStderr();
  explore_states(*composable(), "equiv", parameters, listener);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  parameters.show_choice = true;
  testing::internal::CaptureStderr();
  const exploration_outcome found =
      explore_states(*composable(), "equiv", parameters, listener);
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown.rfind("search: composed state count: ", 0), 0u) << shown;
  EXPECT_EQ(found.state_count, 2);
  EXPECT_EQ(listener.count, 0);
}

}  // namespace
