// The progress line, its delays given to the constructor: written and
// rewritten in place once due, padded with blanks over a longer line,
// erased by finish(); never written before its first delay or when standard
// error is not a terminal.
#include "explore/exploration_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

namespace {

using std::chrono::hours;
using std::chrono::seconds;

TEST(exploration_progress, is_written_rewritten_and_erased_once_due) {
  testing::internal::CaptureStderr();
  {
    exploration_progress progress(true, seconds(0), seconds(0));
    progress.update(12345, 7, 3);
    progress.update(9, 0, 4);
    progress.finish();
    progress.update(1, 0, 5);
  }  // the destructor erases the last line
  const std::string written = testing::internal::GetCapturedStderr();
  const std::string rate = "[0-9]+ states/s";
  const std::regex expected(
      "\r12345 states reached, 7 queued, depth 3, " + rate +
      "\r9 states reached, 0 queued, depth 4, " + rate + " +" + "\r +\r" +
      "\r1 states reached, 0 queued, depth 5, " + rate + "\r +\r");
  EXPECT_TRUE(std::regex_match(written, expected)) << written;
}

TEST(exploration_progress, stays_silent_before_its_delay_or_off_a_terminal) {
  testing::internal::CaptureStderr();
  {
    exploration_progress not_yet(true, hours(1), seconds(0));
    not_yet.update(10, 1, 1);
    exploration_progress no_terminal(false, seconds(0), seconds(0));
    no_terminal.update(10, 1, 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(exploration_progress, reads_as_states_queue_depth_and_rate) {
  EXPECT_EQ(progress_text(500, 20, 6, 2.0),
            "500 states reached, 20 queued, depth 6, 250 states/s");
  EXPECT_EQ(progress_text(500, 20, 6, 0.0),
            "500 states reached, 20 queued, depth 6, 0 states/s");
}

}  // namespace
