// End to end verdicts on small pairs: standard output, standard error, exit
// code, log and result file of the real binary, byte for byte (the seconds
// figure of the result file aside). Among them the pairs on which splitting
// a case by the negation of a product, instead of by its cubes, gives the
// wrong verdict.
#include "pair_run.h"
#include "verdict_fixtures/expected_trace.h"

#include <gtest/gtest.h>

namespace {

using namespace verdict_fixtures;

const std::string separator =
    "-----------------------------------------------\n";

struct blif_file {
  std::string text;
  std::string trace;
};

// f = a and f = not a, as in a file of six lines.
const blif_file f_is_a{
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n",
    expected_trace("m", {"a"}, {"f"}, {table({"a", "f"}, {"1 1"})})};
const blif_file f_is_not_a{
    ".model m\n.inputs a\n.outputs f\n.names a f\n0 1\n.end\n",
    expected_trace("m", {"a"}, {"f"}, {table({"a", "f"}, {"0 1"})})};

// o = not (a and b) and a and c, against the same with not c.
const blif_file c1{
    ".model c1\n.inputs a b c\n.outputs o\n.names a b t\n11 1\n"
    ".names t a c o\n011 1\n.end\n",
    expected_trace("c1", {"a", "b", "c"}, {"o"},
                   {table({"a", "b", "t"}, {"11 1"}),
                    table({"t", "a", "c", "o"}, {"011 1"})})};
const blif_file d1{
    ".model d1\n.inputs a b c\n.outputs o\n.names a b t\n11 1\n"
    ".names t a c o\n010 1\n.end\n",
    expected_trace("d1", {"a", "b", "c"}, {"o"},
                   {table({"a", "b", "t"}, {"11 1"}),
                    table({"t", "a", "c", "o"}, {"010 1"})})};

// o = not (a and b) and not (not a and not c), against its two-row cover.
const blif_file s{
    ".model s\n.inputs a b c\n.outputs o\n.names a b t\n11 1\n"
    ".names a c u\n00 1\n.names t u o\n00 1\n.end\n",
    expected_trace(
        "s", {"a", "b", "c"}, {"o"},
        {table({"a", "b", "t"}, {"11 1"}), table({"a", "c", "u"}, {"00 1"}),
         table({"t", "u", "o"}, {"00 1"})})};
const blif_file f{
    ".model f\n.inputs a b c\n.outputs o\n.names a b c o\n0-1 1\n10- 1\n.end\n",
    expected_trace("f", {"a", "b", "c"}, {"o"},
                   {table({"a", "b", "c", "o"}, {"0-1 1", "10- 1"})})};

const std::string reader_messages =
    "preparsing file ...\nparsing terminated ...\n"
    "preparsing file ...\nparsing terminated ...\n";

pair_run run_pair(const blif_file& first, const blif_file& second) {
  return ::run_pair(first.text, second.text);
}

std::string result_file(const std::string& paths, int states, int bad_cases) {
  return "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n" + paths +
         "EXPLORATION TERMINATED IN S SECONDS, COVERING " +
         std::to_string(states) + " REAL STATES:\n   ==> FINDING " +
         std::to_string(bad_cases) + " BAD CASES... \n";
}

const std::string equivalent_output =
    "parsing of one.blif and two.blif\n"
    "File one.blif and file two.blif are equivalent\n";
const std::string not_equivalent_text =
    "File one.blif and file two.blif\n\n"
    "     are not equivalent !!!\n\n"
    " open file: one_two.rst for understanding ...\n";
// The not-equivalent window (on standard error without a display) names
// the waveform file too.
const std::string not_equivalent_window =
    not_equivalent_text.substr(0, not_equivalent_text.size() - 1) +
    "\n\n waveform file: one_two.vcd\n";

void expect_equivalent(const pair_run& run, const blif_file& first,
                       const blif_file& second) {
  EXPECT_EQ(run.outcome.standard_output, equivalent_output);
  EXPECT_EQ(run.outcome.standard_error, reader_messages);
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.log, first.trace + second.trace);
  // Without registers every case leads to the one state, reached once.
  EXPECT_EQ(run.result, result_file("", 1, 0));
}

// `difference`: the line on standard error that names the outputs that
// part on the first path.
void expect_not_equivalent(const pair_run& run, const blif_file& first,
                           const blif_file& second, const std::string& paths,
                           int states, int bad_cases,
                           const std::string& difference) {
  EXPECT_EQ(run.outcome.standard_output,
            "parsing of one.blif and two.blif\n" + not_equivalent_text);
  // Without a display the window writes its text on standard error.
  EXPECT_EQ(run.outcome.standard_error,
            reader_messages + difference + not_equivalent_window);
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.log, first.trace + second.trace);
  EXPECT_EQ(run.result, result_file(paths, states, bad_cases));
}

TEST(verdict_small_pairs, f_is_a_against_itself_is_equivalent) {
  expect_equivalent(run_pair(f_is_a, f_is_a), f_is_a, f_is_a);
}

TEST(verdict_small_pairs, f_is_a_against_f_is_not_a_differs_on_both_cases) {
  // Split on a: both halves give equiv 0, so no state is ever reached.
  expect_not_equivalent(run_pair(f_is_a, f_is_not_a), f_is_a, f_is_not_a,
                        "PATH: 1\n- a  ---> not equiv ::\n\n" + separator +
                            "PATH: 2\n- not a  ---> not equiv ::\n\n" +
                            separator,
                        0, 2,
                        "first difference at step 1: output f (1 in one.blif, "
                        "0 in two.blif)\n");
}

// The cases of the product: a and b (equal), then the cubes of not (a and
// b): a and not b (split again on the first file's o), not a (equal). The
// state reached by "a and b" is expanded once more, one step further.
std::string c1_d1_paths(const std::string& first_split,
                        const std::string& second_split) {
  const std::string step = "- a and b  ---> equiv ::\n";
  const std::string bad1 =
      "- a and not b and " + first_split + "  ---> not equiv ::\n";
  const std::string bad2 =
      "- a and not b and " + second_split + "  ---> not equiv ::\n";
  return "PATH: 1\n" + bad1 + "\n" + separator + "PATH: 2\n" + bad2 + "\n" +
         separator + "PATH: 3\n" + step + bad1 + "\n" + separator +
         "PATH: 4\n" + step + bad2 + "\n" + separator;
}

TEST(verdict_small_pairs,
     products_split_exactly_find_the_difference_at_a_and_not_b) {
  // Either way the first file's o is 1 on the first path.
  const std::string difference =
      "first difference at step 1: output o (1 in one.blif, 0 in two.blif)\n";
  expect_not_equivalent(run_pair(c1, d1), c1, d1, c1_d1_paths("c", "not c"), 1,
                        4, difference);
  expect_not_equivalent(run_pair(d1, c1), d1, c1, c1_d1_paths("not c", "c"), 1,
                        4, difference);
}

TEST(verdict_small_pairs,
     products_split_exactly_prove_one_function_in_two_forms_equal) {
  expect_equivalent(run_pair(s, f), s, f);
  expect_equivalent(run_pair(f, s), f, s);
}

}  // namespace
