// What main says of the outcomes that carry their own message, and the exit
// code it gives them.
#include "driver/outcome_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An outcome end, the message it carries, and the exit code that main must return for it.
struct message_case {
  run_end end;
  std::string message;
  int exit_code;
};

TEST(report_outcome, says_a_failure_below_the_reader_as_its_message) {
  // A scanner failure exits with 2 and too many signals exits with 1. Each message goes to
  // standard error with one line feed added, and nothing goes to standard output.
  const message_case cases[] = {
      {run_end::scanner_failure, "input in flex scanner failed", 2},
      {run_end::too_many_signals,
       "in Bddexpression: Nb bdd vars reached!\nprogram aborted ...", 1},
  };
  const run_file_names names = derive_file_names("one", "two");
  for (const message_case& c : cases) {
    SCOPED_TRACE(c.message);
    run_outcome outcome;
    outcome.end = c.end;
    outcome.message = c.message;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit_code = report_outcome(outcome, names);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message + "\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(exit_code, c.exit_code);
  }
}

TEST(report_outcome, keeps_the_scanners_exit_code_when_the_log_was_cut_short) {
  run_outcome outcome;
  outcome.end = run_end::scanner_failure;
  outcome.message = "input in flex scanner failed";
  // A failure while writing the log adds a line naming the log file after the message. The exit
  // code still comes from the scanner failure.
  outcome.file_failures.push_back({output_file_failure::file_kind::log,
                                   output_file_failure::stage::writing,
                                   "one_two.log"});
  testing::internal::CaptureStderr();
  const int exit_code =
      report_outcome(outcome, derive_file_names("one", "two"));
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "input in flex scanner failed\ncannot write log file one_two.log\n");
  EXPECT_EQ(exit_code, 2);
}

}  // namespace
