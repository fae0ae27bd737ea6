// The progress line of a long exploration: shown and erased on a terminal
// (the run driven under a pseudo-terminal by script), never written into a
// pipe. The pair is a 13-register shift register against itself: 8,192
// states, a few seconds of exploration.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>

namespace {

std::string shift_register(int length) {
  std::string text = ".model shift\n.inputs a\n.outputs o\n";
  std::string previous = "a";
  for (int k = 0; k < length; ++k) {
    text += ".latch " + previous + " q" + std::to_string(k) + " 0\n";
    previous = "q" + std::to_string(k);
  }
  return text + ".names " + previous + " o\n1 1\n.end\n";
}

// Everything the command writes on the pseudo-terminal, and how long it ran.
struct terminal_run {
  std::string screen;
  double seconds = 0;
};

terminal_run run_on_a_terminal(const std::string& folder,
                               const std::string& command) {
  const std::string line = "cd '" + folder +
                           "' && env -u DISPLAY script -qec '" + command +
                           "' /dev/null < /dev/null";
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
  terminal_run run;
  char buffer[4096];
  std::size_t got = 0;
  while (pipe && (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
    run.screen.append(buffer, got);
  pipe.reset();
  run.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  return run;
}

bool script_available() {
  return std::system("command -v script > /dev/null 2>&1") == 0;
}

const std::string usual_output =
    "parsing of one.blif and two.blif\n"
    "preparsing file ...\nparsing terminated ...\n"
    "preparsing file ...\nparsing terminated ...\n"
    "File one.blif and file two.blif are equivalent\n";

TEST(realworld_progress, is_shown_and_erased_on_a_terminal) {
  if (!script_available())
    GTEST_SKIP() << "script (util-linux) is not installed: no pseudo-terminal";
  scratch_folder folder;
  write_file(folder.file("one.blif"), shift_register(13));
  write_file(folder.file("two.blif"), shift_register(13));
  const terminal_run run =
      run_on_a_terminal(folder.path(), orvane_binary() + " one two");
  if (run.seconds < 1.5 &&
      run.screen.find("states reached") == std::string::npos)
    GTEST_SKIP() << "the run took " << run.seconds
                 << " s: too short for a progress line";

  // Lines rewritten in place, then blanked, before the verdict.
  static const std::regex progress(
      "(\r[0-9]+ states reached, [0-9]+ queued, depth [0-9]+, [0-9]+ states/s "
      "*)+"
      "\r +\r");
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(run.screen, shown, progress)) << run.screen;
  // The rest is the usual text, with the terminal's line ends.
  std::string rest = std::regex_replace(run.screen, progress, "");
  rest = std::regex_replace(rest, std::regex("\r\n"), "\n");
  EXPECT_EQ(rest, usual_output);
}

TEST(realworld_progress, is_never_written_into_a_pipe) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), shift_register(13));
  write_file(folder.file("two.blif"), shift_register(13));
  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, folder.path());
  EXPECT_EQ(outcome.standard_output,
            "parsing of one.blif and two.blif\n"
            "File one.blif and file two.blif are equivalent\n");
  EXPECT_EQ(outcome.standard_error,
            "preparsing file ...\nparsing terminated ...\n"
            "preparsing file ...\nparsing terminated ...\n");
  EXPECT_EQ(outcome.exit_code, 0);
}

}  // namespace
