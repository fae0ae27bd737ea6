// End to end: a single state with more next states, or more cases, than the
// whole exploration may afford. The exploration stops before it, within its
// limit, and the prover decides; with no limit, an interruption still ends
// the run in the middle of that state.
#include "orvane_process.h"
#include "wide_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct dear_state_case {
  const char* name;
  std::vector<std::string> options;
  const char* covering;  // the states the exploration covered
};

class one_dear_state : public testing::TestWithParam<dear_state_case> {};

TEST_P(one_dear_state, stops_the_exploration_before_it_and_the_prover_decides) {
  const dear_state_case& c = GetParam();
  scratch_folder folder;
  write_file(folder.file("one.blif"), wide_loader(40));
  write_file(folder.file("two.blif"), wide_loader(40));
  std::vector<std::string> arguments = c.options;
  arguments.insert(arguments.end(), {"--limit", "1000", "one", "two"});

  orvane_process process(arguments, folder.path(), "");
  const process_outcome outcome = process.wait_for_exit(120);

  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.standard_output,
            "parsing of one.blif and two.blif\n"
            "File one.blif and file two.blif are equivalent\n");
  const std::string result = std::regex_replace(
      read_file(folder.file("one_two.rst")),
      std::regex("STOPPED IN [0-9]+ SECONDS"), "STOPPED IN S SECONDS");
  EXPECT_EQ(result, std::string("CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n"
                                "EXPLORATION STOPPED IN S SECONDS AT ITS "
                                "LIMIT OF 1000 STEPS, AT DEPTH 0, COVERING ") +
                        c.covering +
                        " REAL STATES:\n"
                        "   ==> FINDING 0 BAD CASES... \n"
                        "PROVED BY INDUCTION WITH SIGNAL CORRESPONDENCE AT "
                        "DEPTH 1\n");
}

// The composed count reads the equations for their composition and
// composes the state's functions before its first visit, which takes the
// whole limit here (the nodes it makes count); the reference search splits
// until one state has taken more than the whole limit, and keeps none of
// that state's cases.
INSTANTIATE_TEST_SUITE_P(
    searches, one_dear_state,
    testing::Values(dear_state_case{"composed_count", {}, "0"},
                    dear_state_case{"reference", {"--reference"}, "0"}),
    [](const testing::TestParamInfo<dear_state_case>& info) {
      return std::string(info.param.name);
    });

TEST(one_dear_state_without_limit, ends_on_sigterm_within_that_state) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), wide_loader(40));
  write_file(folder.file("two.blif"), wide_loader(40));

  orvane_process process({"--limit", "0", "one", "two"}, folder.path(), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(process.running())
      << "the run ended before it could be interrupted";
  kill(process.id(), SIGTERM);
  const process_outcome outcome = process.wait_for_exit(30);

  EXPECT_EQ(outcome.exit_code, 143);
  EXPECT_EQ(outcome.standard_error,
            "preparsing file ...\nparsing terminated ...\n"
            "preparsing file ...\nparsing terminated ...\n"
            "run interrupted by SIGTERM\n");
}

}  // namespace
