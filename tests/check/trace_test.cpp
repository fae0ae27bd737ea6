// Traces replayed by the real binary: a difference berkeley-abc found
// between two shipped examples (its miter, made by fixtures/make_fixtures),
// the same trace with one input flipped, and traces that do not fit their
// model or the format.
#include "check_process.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The steps berkeley-abc's pdr gives for the miter, in the trace format.
const std::string abc_trace = "1\nb0\n00000\n10\n01\n01\n00\n.\n";

// The miter is a shipped fixture. write returns the name it was given, so writing the trace and
// naming it as an argument happen in one expression.
TEST(trace, found_by_berkeley_abc_is_confirmed_at_its_last_step) {
  check_folder folder;
  folder.write("miter.aig", fixture("controller_wrong_miter.aig"));
  const check_folder::outcome outcome =
      folder.run({"miter.aig", folder.write("miter.cex", abc_trace)});
  EXPECT_EQ(outcome.standard_output,
            "trace valid: the bad output is 1 at step 3, the last\n");
  EXPECT_EQ(outcome.standard_error, "");
  EXPECT_EQ(outcome.exit_code, 0);
}

// This trace differs from abc_trace only in the first step's inputs, "00" instead of "10". The bad
// output ends at 0, so the checker refuses the trace with exit code 1.
TEST(trace, with_one_input_flipped_is_refused) {
  check_folder folder;
  folder.write("miter.aig", fixture("controller_wrong_miter.aig"));
  const check_folder::outcome outcome = folder.run(
      {"miter.aig",
       folder.write("miter.cex", "1\nb0\n00000\n00\n01\n01\n00\n.\n")});
  EXPECT_EQ(outcome.standard_output,
            "trace invalid: the bad output is 0 at step 3, the last\n");
  EXPECT_EQ(outcome.standard_error, "");
  EXPECT_EQ(outcome.exit_code, 1);
}

// A model with an input x and a latch a that takes x, starting at 0; the
// bad output is a.
const std::string model = "aag 2 1 1 0 0 1\n2\n4 2\n4\n";

// One replay row. The table uses exit 0 for a valid trace, 1 for a well-formed trace that fails
// (reported on standard output), and 2 for a file that cannot be read (reported on standard
// error).
struct trace_case {
  const char* what;
  std::string model;
  std::string trace;
  std::string expected_output;
  std::string expected_error;
  int expected_exit;
};

void PrintTo(const trace_case& c, std::ostream* out) { *out << c.what; }

class trace_replay : public testing::TestWithParam<trace_case> {};

TEST_P(trace_replay, says_whether_the_bad_output_rises) {
  const trace_case& c = GetParam();
  check_folder folder;
  // Both files are written before the run starts, since each write returns the name that becomes
  // an argument.
  const check_folder::outcome outcome = folder.run(
      {folder.write("m.aag", c.model), folder.write("t.cex", c.trace)});
  EXPECT_EQ(outcome.standard_output, c.expected_output) << c.what;
  EXPECT_EQ(outcome.standard_error, c.expected_error) << c.what;
  EXPECT_EQ(outcome.exit_code, c.expected_exit) << c.what;
}

// As the rows show, a trace is "1", a property line such as "b0", one line of initial latch
// values, one line of inputs per step, then ".". In the first row, latch a starts at 0, step 0
// feeds x = 1, and step 1 feeds x = 0. Since bad is a, it is 0 at step 0 and 1 at step 1, the last
// step, so the trace is valid. The uninitialised row's latch has reset 4, its own literal, so the
// trace may start it at 1.
INSTANTIATE_TEST_SUITE_P(
    table, trace_replay,
    testing::Values(
        trace_case{"rises at step 1", model, "1\nb0\n0\n1\n0\n.\n",
                   "trace valid: the bad output is 1 at step 1, the last\n", "",
                   0},
        trace_case{"rises at the last step only, the line end after the "
                   "dot left off",
                   model, "1\nb0\n0\n0\n1\n1\n.",
                   "trace valid: the bad output is 1 at step 2, the last\n", "",
                   0},
        trace_case{"rose once but is 0 at the last step", model,
                   "1\nb0\n0\n1\n0\n0\n.\n",
                   "trace invalid: the bad output is 0 at step 2, the last\n",
                   "", 1},
        trace_case{"an unknown input leaves the bad output unknown", model,
                   "1\nb0\n0\nx\n0\n.\n",
                   "trace invalid: the bad output is x at step 1, the last\n",
                   "", 1},
        trace_case{"an uninitialised latch started at 1 by the trace",
                   "aag 2 1 1 0 0 1\n2\n4 2 4\n4\n", "1\nb0\n1\n0\n.\n",
                   "trace valid: the bad output is 1 at step 0, the last\n", "",
                   0},
        trace_case{"a latch that starts at 1 against its reset 0", model,
                   "1\nb0\n1\n0\n.\n",
                   "trace invalid: t.cex:3: latch 0 starts at 1, its reset "
                   "is 0\n",
                   "", 1},
        trace_case{"too many initial values", model, "1\nb0\n00\n1\n.\n",
                   "trace invalid: t.cex:3: 2 initial values for the "
                   "model's 1 latch\n",
                   "", 1},
        trace_case{"a step too short", model, "1\nb0\n0\n1\n\n.\n",
                   "trace invalid: t.cex:5: 0 input values for the model's "
                   "1 input\n",
                   "", 1},
        trace_case{"another bad property", model, "1\nb1\n0\n1\n.\n",
                   "trace invalid: t.cex:2: the trace names bad property 1, "
                   "the model has only b0\n",
                   "", 1},
        trace_case{"no step", model, "1\nb0\n0\n.\n",
                   "trace invalid: the trace has no step\n", "", 1},
        trace_case{"a value other than 0, 1 or x", model, "1\nb0\n0\n1\n2\n.\n",
                   "", "t.cex:5: a trace value must be 0, 1 or x, not '2'\n",
                   2},
        trace_case{"no property line", model, "1\n0\n1\n.\n", "",
                   "t.cex:2: expected the property line 'b' and a number, "
                   "such as b0\n",
                   2},
        trace_case{"no final dot", model, "1\nb0\n0\n1\n", "",
                   "t.cex:5: the trace ends where a step or the final '.' "
                   "belongs\n",
                   2},
        trace_case{"neither a trace nor AIGER", model, "0\nb0\n.\n", "",
                   "t.cex:1: neither a witness circuit (aig or aag) nor a "
                   "trace (first line 1)\n",
                   2}));

}  // namespace
