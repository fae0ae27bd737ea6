// End to end: a run stopped by SIGINT (Ctrl-C) or SIGTERM (timeout, kill).
// It ends with the shell's code for the signal, says so on standard error,
// and leaves the log and the result file as written so far (flushed), and
// no waveform of an earlier run. A table sends the signal in every phase a
// run may spend long in (reading, each search, the prover's engines, one
// long SAT call), each told by what the run shows on a terminal, and
// measures the delay to the end of the process.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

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

// `tables` two-input tables beside a one-register machine: a file that the
// reader takes seconds over.
std::string many_tables(int tables) {
  std::string text =
      ".model wide\n.inputs a b\n.outputs y\n.latch n q 0\n"
      ".names a q n\n11 1\n.names q y\n1 1\n";
  for (int k = 0; k < tables; ++k)
    text += ".names a b g" + std::to_string(k) + "\n11 1\n";
  return text + ".end\n";
}

// The pigeonhole principle of `pigeons` pigeons in one hole fewer, loaded
// into a register r that drives y: r stays 0, as it does in
// pigeonhole_zero, but a proof of that by SAT is hard (the pigeonhole
// formulas are the classic hard case of resolution).
std::string pigeonhole(int pigeons) {
  const int holes = pigeons - 1;
  auto x = [](int i, int j) {
    return "x" + std::to_string(i) + "_" + std::to_string(j);
  };
  std::string inputs, tables, terms;
  for (int i = 0; i < pigeons; ++i) {
    std::string row;
    tables += ".names";
    for (int j = 0; j < holes; ++j) {
      inputs += " " + x(i, j);
      tables += " " + x(i, j);
      row += '0';
    }
    // Pigeon i sits somewhere.
    tables += " p" + std::to_string(i) + "\n" + row + " 0\n";
    terms += " p" + std::to_string(i);
  }
  for (int j = 0; j < holes; ++j)
    for (int i = 0; i < pigeons; ++i)
      for (int k = i + 1; k < pigeons; ++k) {
        // Pigeons i and k share no hole j.
        const std::string name = "h" + std::to_string(i) + "_" +
                                 std::to_string(k) + "_" + std::to_string(j);
        tables += ".names " + x(i, j) + " " + x(k, j) + " " + name + "\n11 0\n";
        terms += " " + name;
      }
  const std::string all(
      static_cast<std::size_t>(std::count(terms.begin(), terms.end(), ' ')),
      '1');
  return ".model pigeons\n.inputs" + inputs +
         "\n.outputs y\n.latch f r 0\n.names r y\n1 1\n" + tables + ".names" +
         terms + " f\n" + all + " 1\n.end\n";
}

std::string pigeonhole_zero(int pigeons) {
  std::string inputs;
  for (int i = 0; i < pigeons; ++i)
    for (int j = 0; j + 1 < pigeons; ++j)
      inputs += " x" + std::to_string(i) + "_" + std::to_string(j);
  return ".model pigeons\n.inputs" + inputs +
         "\n.outputs y\n.latch f r 0\n.names r y\n1 1\n.names f\n.end\n";
}

// What a run on a pseudo-terminal showed, and how it ended.
struct terminal_run {
  std::string shown;
  int status = 0;
  bool marker_seen = false;
  double seconds_to_exit = -1;  // from the signal to the end of the process
};

// Runs orvane in `folder` on a pseudo-terminal without a display; once
// `marker` shows (at once when it is empty) and `settle_ms` more have
// passed, sends `signal_number` and waits for the end.
terminal_run run_on_terminal_until(const std::vector<std::string>& arguments,
                                   const scratch_folder& folder,
                                   const std::string& marker, int settle_ms,
                                   int signal_number) {
  const std::string binary = orvane_binary();
  terminal_run run;
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid < 0) return run;
  if (pid == 0) {
    if (chdir(folder.path().c_str()) != 0) _exit(127);
    unsetenv("DISPLAY");
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  const auto read_available = [&](int wait_ms) {
    pollfd ready{terminal, POLLIN, 0};
    char buffer[4096];
    while (poll(&ready, 1, wait_ms) > 0) {
      const ssize_t got = read(terminal, buffer, sizeof buffer);
      if (got <= 0) break;
      run.shown.append(buffer, static_cast<size_t>(got));
    }
  };
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!marker.empty() && run.shown.find(marker) == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    read_available(50);
  run.marker_seen = run.shown.find(marker) != std::string::npos;
  const auto settled =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(settle_ms);
  while (std::chrono::steady_clock::now() < settled) read_available(20);
  const auto signalled = std::chrono::steady_clock::now();
  kill(pid, signal_number);
  // The terminal is drained while the process ends, so that it never
  // waits on a full terminal.
  for (;;) {
    read_available(10);
    const pid_t ended = waitpid(pid, &run.status, WNOHANG);
    if (ended == pid) break;
    if (std::chrono::steady_clock::now() - signalled >
        std::chrono::seconds(60)) {
      kill(pid, SIGKILL);
      waitpid(pid, &run.status, 0);
      break;
    }
  }
  run.seconds_to_exit = std::chrono::duration<double>(
                            std::chrono::steady_clock::now() - signalled)
                            .count();
  read_available(100);
  close(terminal);
  return run;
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

// A run killed outright cleans up nothing at its end: the waveform and the
// result file of an earlier run are gone from its start.
TEST(killed_run, leaves_no_file_of_an_earlier_run) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), counter(24));
  write_file(folder.file("two.blif"), counter(24));
  write_file(folder.file("one_two.rst"), "written by an earlier run\n");
  write_file(folder.file("one_two.vcd"), "written by an earlier run\n");

  orvane_process process({"--limit", "0", "one", "two"}, folder.path(), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(process.running()) << "the run ended before it could be killed";
  kill(process.id(), SIGKILL);
  process.wait_for_exit(30);

  EXPECT_FALSE(file_exists(folder.file("one_two.vcd")));
  EXPECT_EQ(read_file(folder.file("one_two.rst")),
            "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n");
}

// On a terminal the progress line shows after a second; an interruption
// erases it (blanks over it, the cursor back at the start of the line)
// before its own line, so that the shell's prompt starts on a clean line.
TEST(interrupted_run_on_a_terminal, erases_the_progress_line_first) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), counter(24));
  write_file(folder.file("two.blif"), counter(24));
  const terminal_run run = run_on_terminal_until(
      {"--limit", "0", "one", "two"}, folder, "states reached", 0, SIGINT);
  const std::string& shown = run.shown;
  const int status = run.status;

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

// One phase of a run: the pair, the options, what the terminal shows once
// the run is in that phase, and how long to stay in it before the signal.
// The searches that list cases (reference, filtered, case count) share one
// evaluation, which polls at every split.
struct phase_case {
  const char* name;
  std::string first;
  std::string second;
  std::vector<std::string> options;
  const char* marker;
  int settle_ms;
  int signal_number;
  bool explored;  // the exploration's summary was written before the signal
};

std::vector<phase_case> phase_cases() {
  const std::vector<std::string> no_limit = {"--show-search", "--limit", "0"};
  // The exploration stops at once; the prover works on the pigeonholes.
  const std::vector<std::string> prover = {"--reference", "--limit", "1"};
  return {
      {"reading",
       many_tables(60000),
       many_tables(60000),
       {},
       "",
       1000,
       SIGTERM,
       false},
      {"composed_state_count", counter(24), counter(24), no_limit,
       "states reached", 300, SIGINT, false},
      {"reference_search",
       counter(24),
       counter(24),
       {"--reference", "--limit", "0"},
       "states reached",
       300,
       SIGTERM,
       false},
      {"signal_correspondence", pigeonhole(13), pigeonhole_zero(13), prover,
       "prover: induction with signal correspondence", 300, SIGTERM, true},
      // The first frame's query alone takes the solver minutes.
      {"reachability_in_a_sat_call", pigeonhole(13), pigeonhole_zero(13),
       prover, "prover: property-directed reachability", 1500, SIGINT, true},
  };
}

class signal_in_a_phase : public testing::TestWithParam<phase_case> {};

TEST_P(signal_in_a_phase, ends_the_run_soon_without_a_verdict) {
  const phase_case& c = GetParam();
  scratch_folder folder;
  write_file(folder.file("one.blif"), c.first);
  write_file(folder.file("two.blif"), c.second);
  write_file(folder.file("one_two.vcd"), "written by an earlier run\n");
  std::vector<std::string> arguments = c.options;
  arguments.insert(arguments.end(), {"one", "two"});

  const terminal_run run = run_on_terminal_until(arguments, folder, c.marker,
                                                 c.settle_ms, c.signal_number);
  std::cout << "signal during " << c.name << ": the process ended "
            << run.seconds_to_exit << " s after it" << std::endl;
  RecordProperty("seconds_to_exit", std::to_string(run.seconds_to_exit));

  ASSERT_TRUE(run.marker_seen) << "never reached: " << run.shown;
  const bool sigint = c.signal_number == SIGINT;
  EXPECT_TRUE(WIFEXITED(run.status) &&
              WEXITSTATUS(run.status) == (sigint ? 130 : 143))
      << run.shown;
  const std::string message = std::string("run interrupted by ") +
                              (sigint ? "SIGINT" : "SIGTERM") + "\r\n";
  ASSERT_GE(run.shown.size(), message.size());
  EXPECT_EQ(run.shown.substr(run.shown.size() - message.size()), message)
      << run.shown;
  EXPECT_EQ(run.shown.find("equivalent"), std::string::npos) << run.shown;
  // No verdict in the result file either: no proof, no path found by the
  // prover, and no summary of an exploration the signal cut short.
  const std::string result = file_exists(folder.file("one_two.rst"))
                                 ? read_file(folder.file("one_two.rst"))
                                 : "";
  EXPECT_EQ(result.find("BAD CASES") != std::string::npos, c.explored)
      << result;
  EXPECT_EQ(result.find("PROVED BY"), std::string::npos) << result;
  EXPECT_EQ(result.find("FOUND BY"), std::string::npos) << result;
  EXPECT_FALSE(file_exists(folder.file("one_two.vcd")));
  // Within a second on an idle machine; the bound leaves room for a
  // loaded one.
  EXPECT_LT(run.seconds_to_exit, 5.0);
}

INSTANTIATE_TEST_SUITE_P(phases, signal_in_a_phase,
                         testing::ValuesIn(phase_cases()),
                         [](const testing::TestParamInfo<phase_case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
