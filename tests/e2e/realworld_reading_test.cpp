// End to end runs on files in the forms published and tool-written BLIF
// carries: registers whose initial value is unknown, which start at 0 (or
// free, under --free), and an external don't-care network read past (a
// construct that stays unsupported is a row of run_table_test). Standard
// output, standard error, exit code, log and result file byte for byte (the
// seconds figure aside).
#include "pair_run.h"
#include "verdict_fixtures/expected_trace.h"

#include <gtest/gtest.h>

namespace {

using namespace verdict_fixtures;

const std::string separator =
    "-----------------------------------------------\n";

std::string result_file(const std::string& paths, int states, int bad_cases) {
  return "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n" + paths +
         "EXPLORATION TERMINATED IN S SECONDS, COVERING " +
         std::to_string(states) + " REAL STATES:\n   ==> FINDING " +
         std::to_string(bad_cases) + " BAD CASES... \n";
}

// `trace` with its first latch's "0" reductions replaced by `latch_tail`.
std::string with_first_latch_tail(std::string trace,
                                  const std::string& latch_tail) {
  const std::string zero =
      "14 --> valeur initiale 0\n9 --> def equation latch\n";
  return trace.replace(trace.find(zero), zero.size(), latch_tail);
}

const std::string reader_messages =
    "preparsing file ...\nparsing terminated ...\n"
    "preparsing file ...\nparsing terminated ...\n";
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

// f is the input of the step before, 0 at the first step: a register that
// starts at 0.
const std::string reset_text =
    ".model reset\n.inputs a\n.outputs f\n.latch a r 0\n"
    ".names r f\n1 1\n.end\n";
const std::string reset_trace = expected_trace(
    "reset", {"a"}, {"f"}, {latch("a", "r", "0"), table({"r", "f"}, {"1 1"})});

// The same output from a register of unknown initial value (3), masked at
// the first step by a valid flag that starts at 0: equal from every value.
const std::string masked_text =
    ".model masked\n.inputs a\n.outputs f\n.latch a q 3\n"
    ".latch one v 0\n.names one\n1\n.names v q f\n11 1\n.end\n";
const std::string masked_trace = with_first_latch_tail(
    expected_trace("masked", {"a"}, {"f"},
                   {latch("a", "q", "0"), latch("one", "v", "0"),
                    table({"one"}, {"1"}), table({"v", "q", "f"}, {"11 1"})}),
    "6 --> 3\n14,3 --> valeur initiale inconnue\n9 --> def equation latch\n");

// The register read unmasked, with a type and control but no initial value:
// its first output is whatever it starts with.
const std::string bare_text =
    ".model bare\n.inputs a\n.outputs f\n.latch a q re clk\n"
    ".names q f\n1 1\n.end\n";
const std::string bare_trace = with_first_latch_tail(
    expected_trace("bare", {"a"}, {"f"},
                   {latch("a", "q", "0"), table({"q", "f"}, {"1 1"})}),
    "6 --> re\n6 --> clk\n20 --> type et controle de latch\n"
    "9,4 --> def equation latch avec horloge sans valeur initiale\n");

TEST(realworld_unknown_initial_value, masked_at_the_first_step_is_equivalent) {
  const pair_run run = run_pair(masked_text, reset_text, {"--free"});
  EXPECT_EQ(run.outcome.standard_output, equivalent_output);
  EXPECT_EQ(run.outcome.standard_error, reader_messages);
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.log, masked_trace + reset_trace);
  EXPECT_EQ(run.result, result_file("", 2, 0));
}

// Under --free, q starts with the value of the input q#init, read at the
// first step: the first step differs when it is 1, whatever a is; the
// condition names it.
TEST(realworld_unknown_initial_value,
     read_at_the_first_step_is_not_equivalent) {
  const pair_run run = run_pair(bare_text, reset_text, {"--free"});
  EXPECT_EQ(run.outcome.standard_output,
            "parsing of one.blif and two.blif\n" + not_equivalent_text);
  EXPECT_EQ(run.outcome.standard_error,
            reader_messages +
                "first difference at step 1: output f (1 in one.blif, 0 in "
                "two.blif)\n" +
                not_equivalent_window);
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.log, bare_trace + reset_trace);
  EXPECT_EQ(
      run.result,
      result_file("PATH: 1\n- a and q#init  ---> not equiv ::\n\n" + separator +
                      "PATH: 2\n- not a and q#init  ---> not equiv ::\n\n" +
                      separator,
                  2, 2));
}

// f = a and b, with b alone allowed where a is 0; the check holds f to its
// care network and finds b alone different at not a and b.
TEST(realworld_external_dont_cares,
     are_read_past_with_a_warning_and_checked_without) {
  const std::string care =
      ".model care\n.inputs a b\n.outputs f\n.names a b f\n11 1\n"
      ".exdc\n.names a b f\n01 1\n.end\n";
  const std::string b_only =
      ".model b_only\n.inputs a b\n.outputs f\n.names b f\n1 1\n.end\n";
  const pair_run run = run_pair(care, b_only);
  EXPECT_EQ(run.outcome.standard_output,
            "parsing of one.blif and two.blif\n" + not_equivalent_text);
  EXPECT_EQ(
      run.outcome.standard_error,
      "preparsing file ...\nwarning: one.blif, line 6: the external don't-care "
      "network (.exdc) is ignored; the check is stricter than those "
      "don't-cares "
      "allow\nparsing terminated ...\npreparsing file ...\nparsing terminated "
      "...\n"
      "first difference at step 1: output f (0 in one.blif, 1 in two.blif)\n" +
          not_equivalent_window);
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.log, expected_trace("care", {"a", "b"}, {"f"},
                                    {table({"a", "b", "f"}, {"11 1"})}) +
                         expected_trace("b_only", {"a", "b"}, {"f"},
                                        {table({"b", "f"}, {"1 1"})}));
  EXPECT_EQ(
      run.result,
      result_file("PATH: 1\n- not a and b  ---> not equiv ::\n\n" + separator +
                      "PATH: 2\n- a and b  ---> equiv ::\n"
                      "- not a and b  ---> not equiv ::\n\n" +
                      separator,
                  1, 2));
}

std::string with_register_renamed(std::string text) {
  for (std::size_t at = text.find(" q"); at != std::string::npos;
       at = text.find(" q", at + 1))
    text.replace(at, 2, " p");
  return text;
}

// By default a register without a value starts at 0, with one warning: the
// register read unmasked is the reset register, and a copy whose register
// is renamed (as yosys renames registers in nearly every flow) is
// equivalent.
TEST(realworld_unknown_initial_value, start_at_zero_by_default) {
  const pair_run run = run_pair(bare_text, reset_text);
  EXPECT_EQ(run.outcome.standard_output, equivalent_output);
  EXPECT_EQ(run.outcome.standard_error,
            "preparsing file ...\nwarning: one.blif: 1 register has no "
            "initial value and starts at 0 (--free lets it start free): q\n"
            "parsing terminated ...\npreparsing file ...\nparsing terminated "
            "...\n");
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.log, bare_trace + reset_trace);
  EXPECT_EQ(run.result, result_file("", 2, 0));

  const pair_run renamed =
      run_pair(bare_text, with_register_renamed(bare_text));
  EXPECT_EQ(renamed.outcome.standard_output, equivalent_output);
}

// Under --free, registers without a value start alike when they have one
// name in both files, and apart otherwise: a file is equivalent to itself,
// not to its copy with the register renamed.
TEST(realworld_unknown_initial_value, same_named_registers_start_alike) {
  const pair_run itself = run_pair(bare_text, bare_text, {"--free"});
  EXPECT_EQ(itself.outcome.standard_output, equivalent_output);
  EXPECT_EQ(itself.outcome.exit_code, 0);

  const std::string renamed = with_register_renamed(bare_text);
  const pair_run apart = run_pair(bare_text, renamed, {"--free"});
  EXPECT_NE(apart.outcome.standard_output.find("are not equivalent"),
            std::string::npos)
      << apart.outcome.standard_output << renamed;
}

}  // namespace
