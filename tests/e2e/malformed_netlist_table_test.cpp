// End to end: netlists that are wrong in ways a syntax check cannot see. A
// table that drives an input, a register or a signal already driven would
// make the circuit checked differ from the circuit written: each is refused
// with one line naming the file, the line and what is wrong, exit code 1.
// Rows that other tools refuse and signals nothing drives are read as they
// always were, each with a warning naming the file and the line.
#include "orvane_process.h"

#include <gtest/gtest.h>

namespace {

// Every run names both files on standard output before it reads them, so this is all a refused run
// prints there and the start of every other run's output.
const std::string progress = "parsing of one.blif and two.blif\n";
// Standard error once one.blif is read through; one.blif is always the well-formed a_or_b, so
// every case's expected standard error begins with it.
const std::string first_read = "preparsing file ...\nparsing terminated ...\n";
// For two.blif only the first step shows before its case's own lines, which then report the
// refusal or the warning.
const std::string second_preparsed = "preparsing file ...\n";
// y = a OR b written as two rows with don't-cares; each second file is checked against it.
const std::string a_or_b =
    ".model r\n.inputs a b\n.outputs y\n.names a b y\n1- 1\n-1 1\n.end\n";

struct malformed_case {
  const char* what;
  // Only two.blif varies from case to case, so each case lists just that file.
  std::string second;          // read after a_or_b
  std::string standard_error;  // after the first file's lines
  int exit_code;
  // Empty means the test checks only that standard output starts with the progress line.
  const char* verdict;  // the end of standard output, "" when none
};

// Each is expected to end with exit code 1, the progress line alone on standard output, and no
// one_two.rst; the test compares the whole of standard error exactly.
const malformed_case refused_cases[] = {
    {"a table driving an input (a constant 0 onto b)",
     ".model r\n.inputs a b\n.outputs y\n.names b\n.names a y\n1 1\n.end\n",
     second_preparsed +
         "two.blif, line 4: input b is driven by a .names table\n",
     1, ""},
    {"a signal driven by two tables",
     ".model r\n.inputs a b\n.outputs y\n.names a y\n1 1\n.names b y\n1 "
     "1\n.end\n",
     second_preparsed +
         "two.blif, line 6: y is driven by two .names tables (the first on "
         "line 4)\n",
     1, ""},
    {"a table driving a latch output",
     ".model r\n.inputs a b\n.outputs y\n.latch a q 0\n.names b q\n1 1\n.names "
     "q y\n1 1\n.end\n",
     second_preparsed +
         "two.blif, line 5: register q (a latch output) is also driven by a "
         ".names table\n",
     1, ""},
    {"a latch output driven by an earlier table",
     ".model r\n.inputs a b\n.outputs y\n.names b q\n1 1\n.latch a q 0\n.names "
     "q y\n1 1\n.end\n",
     second_preparsed +
         "two.blif, line 4: register q (a latch output) is also driven by a "
         ".names table\n",
     1, ""},
    {"a cover that mixes output 0 and 1",
     ".model r\n.inputs a b\n.outputs y\n.names a b y\n11 1\n00 0\n.end\n",
     second_preparsed +
         "error in blif definition about y variable\ntwo.blif, line 4: the "
         "table of y is not a BLIF cover (a row longer than its names, or rows "
         "with output 0 and 1 mixed)\n",
     1, ""},
    {"a mistyped directive after the outputs",
     ".model r\n.inputs a b\n.outputs y\n.nmaes a b y\n11 1\n.end\n",
     second_preparsed + "warning: two.blif, line 4: output y is listed twice; "
                        "it is read once\n"
                        "PARSING ERROR: sets of inputs and outputs are not "
                        "exclusive !\n --> Found Signal(s): "
                        "{a,b}\n\ntwo.blif, line 4: .nmaes is no directive; it "
                        "was read as the name nmaes\n"
                        "preparsing of blif file failed ! aborting ...\n",
     1, ""},
};

// These run on past their warnings, so the verdict follows from how the odd row was read: the
// short row "1 1" for "a b y" reads as "1-" with output 1, so y = a and the pair differs; a "-"
// output reads as 1 and an undriven c reads as 0, each leaving a OR b.
const malformed_case warned_cases[] = {
    {"a row shorter than its table",
     ".model r\n.inputs a b\n.outputs y\n.names a b y\n1 1\n.end\n",
     second_preparsed +
         "warning: two.blif, line 5: the row of y has 2 values for 3 names; "
         "the "
         "missing ones read as don't-cares and the row as an ON-set row\n"
         "parsing terminated ...\n",
     0, "are not equivalent"},
    {"a - as output value",
     ".model r\n.inputs a b\n.outputs y\n.names a b y\n1- -\n-1 1\n.end\n",
     second_preparsed +
         "warning: two.blif, line 5: the output value - of y reads as 1\n"
         "parsing terminated ...\n",
     0, "are equivalent"},
    {"an input listed twice",
     ".model r\n.inputs a b a\n.outputs y\n.names a b y\n1- 1\n-1 1\n.end\n",
     second_preparsed +
         "warning: two.blif, line 2: input a is listed twice; it is read once\n"
         "parsing terminated ...\n",
     0, "are equivalent"},
    {"a signal read but never driven is 0",
     ".model r\n.inputs a b\n.outputs y\n.names a b c y\n1-- 1\n-1- 1\n--1 "
     "1\n.end\n",
     second_preparsed +
         "warning: two.blif: 1 signal is read but never driven and is 0 "
         "(--free makes it a free input): c\nparsing terminated ...\n",
     0, "are equivalent"},
    {"an output nothing drives",
     ".model r\n.inputs a b\n.outputs y z\n.names a b y\n1- 1\n-1 1\n.end\n",
     second_preparsed +
         "warning: two.blif: 1 signal is read but never driven and is 0 "
         "(--free makes it a free input): z\nparsing terminated ...\n",
     1, ""},
};

// Standard error is compared only over the length of the expected text, so any lines after it,
// such as a verdict, are not checked.
void expect_run(const malformed_case& c) {
  SCOPED_TRACE(c.what);
  scratch_folder folder;
  write_file(folder.file("one.blif"), a_or_b);
  write_file(folder.file("two.blif"), c.second);
  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, folder.path());

  EXPECT_EQ(outcome.exit_code, c.exit_code);
  EXPECT_EQ(outcome.standard_error.substr(
                0, first_read.size() + c.standard_error.size()),
            first_read + c.standard_error);
  const std::string verdict = c.verdict;
  // rfind from position 0 matches only at the start, so this checks that standard output begins
  // with the progress line.
  if (verdict.empty())
    EXPECT_EQ(outcome.standard_output.rfind(progress, 0), 0u);
  else
    EXPECT_NE(outcome.standard_output.find(verdict), std::string::npos)
        << outcome.standard_output;
}

// Unlike expect_run, this ignores each case's exit_code and verdict and instead requires exit code
// 1 and exact output on both streams.
TEST(malformed_netlist_table, each_refused_netlist_names_its_file_and_line) {
  for (const malformed_case& c : refused_cases) {
    scratch_folder folder;
    write_file(folder.file("one.blif"), a_or_b);
    write_file(folder.file("two.blif"), c.second);
    const process_outcome outcome =
        run_orvane_headless({"one", "two"}, folder.path());
    // The trace is declared after the run, yet it still labels every failure from the checks below
    // it in this iteration.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.standard_output, progress);
    EXPECT_EQ(outcome.standard_error, first_read + c.standard_error);
    // A refused file stops the run before it writes any result file.
    EXPECT_FALSE(file_exists(folder.file("one_two.rst")));
  }
}

TEST(malformed_netlist_table, each_odd_netlist_is_read_with_a_warning) {
  for (const malformed_case& c : warned_cases) expect_run(c);
}

// The pair of the report: a constant 0 forced onto the input b made y = a OR
// b look like a buffer of a.
TEST(malformed_netlist_table,
     a_table_driving_an_input_is_no_longer_equivalent_to_or) {
  scratch_folder folder;
  write_file(folder.file("or.blif"), a_or_b);
  write_file(
      folder.file("bufa.blif"),
      ".model r\n.inputs a b\n.outputs y\n.names b\n.names a y\n1 1\n.end\n");
  const process_outcome outcome =
      run_orvane_headless({"or", "bufa"}, folder.path());

  EXPECT_EQ(outcome.standard_output, "parsing of or.blif and bufa.blif\n");
  // The refusal comes on reading bufa.blif, before any comparison, so no verdict appears on either
  // stream.
  EXPECT_EQ(outcome.standard_error,
            first_read + second_preparsed +
                "bufa.blif, line 4: input b is driven by a .names table\n");
  EXPECT_EQ(outcome.exit_code, 1);
}

}  // namespace
