// The always-true check: the result file it writes, state counting with the
// initial state re-reached or not, numbered violations, and states with more
// cases than 1024.
#include "verify/always_true_check.h"
#include "automaton_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

struct check_outcome {
  int verdict;
  std::string text;
};

check_outcome check(b_automaton* automaton, int output_index) {
  std::ostringstream result;
  const int verdict =
      check_always_true_property(result, automaton, output_index);
  return {verdict, result.str()};
}

// The seconds figure depends on the machine; it is checked to be a whole
// number and replaced by S.
std::string without_seconds(const std::string& text) {
  static const std::regex seconds("EXPLORATION TERMINATED IN [0-9]+ SECONDS,");
  return std::regex_replace(text, seconds,
                            "EXPLORATION TERMINATED IN S SECONDS,");
}

const std::string separator = "-----------------------------------------------";

TEST(always_true_check, a_constant_one_output_holds_with_no_path) {
  automaton_builder b({"x"}, {"xn"}, {"a"}, {"p"});
  b.define("xn", b.var("a"));
  b.define("p", b.manager().Bdd_one());

  const check_outcome outcome = check(b.build_sorted({0}), 0);

  EXPECT_EQ(outcome.verdict, 1);
  // From not x, input a reaches x and not a reaches not x, the initial
  // state, which then counts; both are expanded, nothing new follows.
  EXPECT_EQ(without_seconds(outcome.text),
            "CHECK PROPERTY: p IS ALWAYS TRUE\n"
            "\n"
            "EXPLORATION TERMINATED IN S SECONDS, COVERING 2 REAL STATES:\n"
            "   ==> FINDING 0 BAD CASES... \n");
}

TEST(always_true_check, the_initial_state_counts_only_when_reached_again) {
  automaton_builder never({"x"}, {"xn"}, {}, {"p"});
  never.define("xn", never.manager().Bdd_one());
  never.define("p", never.manager().Bdd_one());
  EXPECT_NE(
      check(never.build_sorted({0}), 0).text.find(" COVERING 1 REAL STATES:\n"),
      std::string::npos);

  // A toggle: not x -> x -> not x; the initial state is expanded twice.
  automaton_builder toggle({"x"}, {"xn"}, {}, {"p"});
  toggle.define("xn", toggle.no("x"));
  toggle.define("p", toggle.manager().Bdd_one());
  EXPECT_NE(check(toggle.build_sorted({0}), 0)
                .text.find(" COVERING 2 REAL STATES:\n"),
            std::string::npos);
}

TEST(always_true_check,
     two_violations_from_one_state_are_numbered_in_case_order) {
  automaton_builder b({}, {}, {"a"}, {"p", "q"});
  b.define("p", b.manager().Bdd_zero());
  b.define("q", b.var("a"));

  const check_outcome outcome = check(b.build_sorted(), 0);

  EXPECT_EQ(outcome.verdict, 0);
  EXPECT_EQ(without_seconds(outcome.text),
            "CHECK PROPERTY: p IS ALWAYS TRUE\n"
            "\n"
            "PATH: 1\n"
            "- a  ---> not p and q ::\n"
            "\n" +
                separator +
                "\n"
                "PATH: 2\n"
                "- not a  ---> not p and not q ::\n"
                "\n" +
                separator +
                "\n"
                "EXPLORATION TERMINATED IN S SECONDS, COVERING 0 REAL STATES:\n"
                "   ==> FINDING 2 BAD CASES... \n");
}

TEST(always_true_check, a_path_lists_every_step_from_the_initial_state) {
  // A two-bit counter that counts on a; p fails once both bits are 1.
  automaton_builder b({"x", "y"}, {"xn", "yn"}, {"a"}, {"p"});
  vorbel_manager& m = b.manager();
  b.define("xn", m.Bdd_xor(b.var("x"), b.var("a")));
  b.define("yn", m.Bdd_xor(b.var("y"), m.Bdd_and(b.var("x"), b.var("a"))));
  b.define("p", m.Bdd_not(m.Bdd_and(b.var("x"), b.var("y"))));

  const check_outcome outcome = check(b.build_sorted({0, 0}), 0);

  // 00 -a-> 10 -a-> 01 -a-> 11; from 10 and 11 the split on xn = not a
  // puts not a first. Reached: 10, 00 (again), 01, 11.
  EXPECT_EQ(outcome.verdict, 0);
  EXPECT_EQ(without_seconds(outcome.text),
            "CHECK PROPERTY: p IS ALWAYS TRUE\n"
            "\n"
            "PATH: 1\n"
            "- a  ---> p ::\n"
            "- a  ---> p ::\n"
            "- a  ---> p ::\n"
            "- not a  ---> not p ::\n"
            "\n" +
                separator +
                "\n"
                "PATH: 2\n"
                "- a  ---> p ::\n"
                "- a  ---> p ::\n"
                "- a  ---> p ::\n"
                "- a  ---> not p ::\n"
                "\n" +
                separator +
                "\n"
                "EXPLORATION TERMINATED IN S SECONDS, COVERING 4 REAL STATES:\n"
                "   ==> FINDING 2 BAD CASES... \n");
}

TEST(always_true_check,
     a_state_with_more_than_1024_cases_is_checked_to_the_end) {
  // The local parity, read by nobody, is split on until it is constant:
  // every one of the 2048 input points is a case of its own.
  automaton_builder::names inputs;
  for (int i = 0; i < 11; ++i) inputs.push_back("i" + std::to_string(i));
  automaton_builder b({}, {}, inputs, {"p"}, {"parity"});
  vorbel_manager& m = b.manager();
  bdd parity = m.Bdd_zero();
  bdd all_ones = m.Bdd_one();
  for (const std::string& input : inputs) {
    parity = m.Bdd_xor(parity, b.var(input));
    all_ones = m.Bdd_and(all_ones, b.var(input));
  }
  b.define("parity", parity);
  b.define("p", m.Bdd_not(all_ones));

  const check_outcome outcome = check(b.build_sorted(), 0);

  // Without registers every case leads to the state 1, which is not in
  // reached at first: the first case that holds p (the first half of the
  // split of parity under not i0, i1 ... i9 and not i10) queues it, and
  // its expansion finds the violation again, one step further.
  const std::string all_ones_step =
      "- i0 and i1 and i2 and i3 and i4 and i5 and i6 and i7 and i8 and i9 and "
      "i10"
      "  ---> not p ::\n";
  EXPECT_EQ(outcome.verdict, 0);
  EXPECT_EQ(without_seconds(outcome.text),
            "CHECK PROPERTY: p IS ALWAYS TRUE\n"
            "\n"
            "PATH: 1\n" +
                all_ones_step + "\n" + separator +
                "\n"
                "PATH: 2\n"
                "- not i0 and i1 and i2 and i3 and i4 and i5 and i6 and i7 and "
                "i8 and i9"
                " and not i10  ---> p ::\n" +
                all_ones_step + "\n" + separator +
                "\n"
                "EXPLORATION TERMINATED IN S SECONDS, COVERING 1 REAL STATES:\n"
                "   ==> FINDING 2 BAD CASES... \n");
}

TEST(always_true_check, an_output_index_outside_the_outputs_finds_nothing) {
  automaton_builder b({}, {}, {"a"}, {"p"});
  b.define("p", b.manager().Bdd_zero());
  testing::internal::CaptureStderr();
  const check_outcome outcome = check(b.build_sorted(), 1);
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(outcome.verdict, 1);
  EXPECT_EQ(outcome.text.substr(0, outcome.text.find('\n')),
            "CHECK PROPERTY: ? IS ALWAYS TRUE");
  EXPECT_NE(
      errors.find("dans b_automaton::nom_output() : indice hors limite !\n"),
      std::string::npos);
}

TEST(always_true_check,
     the_named_result_file_is_written_and_an_uncreatable_one_is_named) {
  automaton_builder b({}, {}, {"a"}, {"p"});
  b.define("p", b.var("a"));
  b_automaton* automaton = b.build_sorted();

  const std::string name = testing::TempDir() + "always_true_check_test.rst";
  EXPECT_EQ(check_always_true_property(name, automaton, {"p"}, 0), 0);
  std::ifstream written(name);
  std::stringstream contents;
  contents << written.rdbuf();
  EXPECT_EQ(without_seconds(contents.str()),
            without_seconds(check(automaton, 0).text));
  std::remove(name.c_str());

  const std::string unwritable = testing::TempDir() + "no such folder/x.rst";
  testing::internal::CaptureStderr();
  EXPECT_EQ(check_always_true_property(unwritable, automaton, {"p"}, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "cannot create result file " + unwritable + "\n");
}

}  // namespace
