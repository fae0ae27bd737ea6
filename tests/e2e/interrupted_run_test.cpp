// End to end: a run stopped by SIGINT (Ctrl-C) or SIGTERM (timeout, kill)
// while it explores. It ends with the shell's code for the signal, says so
// on standard error, and leaves the log and the result file as written so
// far (flushed), and no waveform of an earlier run.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

// A counter of `bits` registers that counts while `en` is 1; its carry out
// is the output. Against itself it has 2^bits states to explore.
std::string counter(int bits) {
  std::string text = ".model counter\n.inputs en\n.outputs y\n";
  for (int i = 0; i < bits; ++i)
    text += ".latch n" + std::to_string(i) + " q" + std::to_string(i) + " 0\n";
  text += ".names en c0\n1 1\n";
  for (int i = 0; i < bits; ++i) {
    const std::string q = "q" + std::to_string(i);
    const std::string c = "c" + std::to_string(i);
    text +=
        ".names " + q + " " + c + " n" + std::to_string(i) + "\n10 1\n01 1\n";
    text += ".names " + q + " " + c + " c" + std::to_string(i + 1) + "\n11 1\n";
  }
  return text + ".names c" + std::to_string(bits) + " y\n1 1\n.end\n";
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1))
    ++count;
  return count;
}

struct signal_case {
  int signal_number;
  const char* line;
  int exit_code;
};

class interrupted_run : public testing::TestWithParam<signal_case> {};

TEST_P(interrupted_run, ends_with_the_signals_code_and_its_files_flushed) {
  const signal_case& c = GetParam();
  scratch_folder folder;
  write_file(folder.file("one.blif"), counter(24));
  write_file(folder.file("two.blif"), counter(24));
  write_file(folder.file("one_two.vcd"), "written by an earlier run\n");

  // No limit: the exploration alone, which takes minutes here.
  orvane_process process({"--limit", "0", "one", "two"}, folder.path(), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(process.running())
      << "the run ended before it could be interrupted";
  kill(process.id(), c.signal_number);
  const process_outcome outcome = process.wait_for_exit(30);

  EXPECT_EQ(outcome.exit_code, c.exit_code);
  EXPECT_EQ(outcome.standard_output, "parsing of one.blif and two.blif\n");
  EXPECT_EQ(outcome.standard_error,
            "preparsing file ...\nparsing terminated ...\n"
            "preparsing file ...\nparsing terminated ...\n" +
                std::string(c.line) + "\n");
  // Both files traced to their end, the result file's header, no verdict.
  EXPECT_EQ(
      occurrences(read_file(folder.file("one_two.log")), "definition finale"),
      2u);
  EXPECT_EQ(read_file(folder.file("one_two.rst")),
            "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n");
  EXPECT_FALSE(file_exists(folder.file("one_two.vcd")));
}

INSTANTIATE_TEST_SUITE_P(
    signals, interrupted_run,
    testing::Values(signal_case{SIGINT, "run interrupted by SIGINT", 130},
                    signal_case{SIGTERM, "run interrupted by SIGTERM", 143}),
    [](const testing::TestParamInfo<signal_case>& info) {
      return std::string(info.param.signal_number == SIGINT ? "sigint"
                                                            : "sigterm");
    });

// On a terminal the progress line shows after a second; an interruption
// erases it (blanks over it, the cursor back at the start of the line)
// before its own line, so that the shell's prompt starts on a clean line.
TEST(interrupted_run_on_a_terminal, erases_the_progress_line_first) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), counter(24));
  write_file(folder.file("two.blif"), counter(24));
  const std::string binary = orvane_binary();

  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0) << "no pseudo-terminal";
  if (pid == 0) {
    if (chdir(folder.path().c_str()) != 0) _exit(127);
    unsetenv("DISPLAY");
    execl(binary.c_str(), binary.c_str(), "--limit", "0", "one", "two",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  const auto read_available = [&](int wait_ms) {
    pollfd ready{terminal, POLLIN, 0};
    char buffer[4096];
    while (poll(&ready, 1, wait_ms) > 0) {
      const ssize_t got = read(terminal, buffer, sizeof buffer);
      if (got <= 0) break;
      shown.append(buffer, static_cast<size_t>(got));
    }
  };
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (shown.find("states reached") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    read_available(100);
  kill(pid, SIGINT);
  read_available(2000);
  int status = 0;
  waitpid(pid, &status, 0);
  close(terminal);

  ASSERT_NE(shown.find("states reached"), std::string::npos)
      << "no progress line: " << shown;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130);
  // The last progress line, then blanks as long as it from its start,
  // then the message (the terminal ends lines with a carriage return).
  const std::string message = "\rrun interrupted by SIGINT\r\n";
  ASSERT_GE(shown.size(), message.size());
  EXPECT_EQ(shown.substr(shown.size() - message.size()), message) << shown;
  const size_t blanks_end = shown.size() - message.size();
  const size_t blanks_start = shown.rfind('\r', blanks_end - 1);
  ASSERT_NE(blanks_start, std::string::npos);
  const std::string blanks =
      shown.substr(blanks_start + 1, blanks_end - blanks_start - 1);
  EXPECT_EQ(blanks.find_first_not_of(' '), std::string::npos) << shown;
  const size_t line_start = shown.rfind('\r', blanks_start - 1);
  ASSERT_NE(line_start, std::string::npos);
  EXPECT_GE(blanks.size(), blanks_start - line_start - 1) << shown;
}

}  // namespace
