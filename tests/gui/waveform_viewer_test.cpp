// The waveform of a not-equivalent run opened in GTKWave on a private X
// display: the viewer reads every signal and the whole path without a
// complaint, reads each bus as one number of the right value at every step
// and the clock's edges where the steps are, shows them in the order of the
// dump (clock, inputs, equiv, the first circuit, the second), and closes
// from its close box. A screenshot of each is kept in test-artefacts/ of
// the build folder. Skipped when gtkwave is not installed.
#include "orvane_process.h"
#include "virtual_display.h"
#include "window_screenshot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

namespace {

const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";

// GTKWave's names of the signals of a dump in declaration order: scope
// path, name, and the range of a vector ("orvane.c1_counter.q[3:0]"); each
// scope below the top is announced by its name alone, with a '#' before it.
std::vector<std::string> viewer_names(const std::string& dump) {
  std::vector<std::string> names;
  std::vector<std::string> path;
  std::istringstream lines(dump);
  for (std::string line;
       std::getline(lines, line) && line != "$enddefinitions $end";) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.size() == 4 && w[0] == "$scope") {
      if (!path.empty()) names.push_back("#" + w[2]);
      path.push_back(w[2]);
    } else if (!w.empty() && w[0] == "$upscope") {
      path.pop_back();
    } else if ((w.size() == 6 || w.size() == 7) && w[0] == "$var") {
      std::string name;
      for (const std::string& scope : path) name += scope + ".";
      names.push_back(name + w[4] + (w.size() == 7 ? w[5] : ""));
    }
  }
  return names;
}

// Shows the signals in the order of the dump, each circuit's under a comment
// that names its scope, opens the top scope in the hierarchy, and says what
// the viewer read: the number of signals, the changes of each signal in
// `watched` as "time value" pairs, and the last time.
std::string viewer_script(const std::vector<std::string>& shown,
                          const std::vector<std::string>& watched) {
  std::string script;
  for (const std::string& name : shown)
    script += name[0] == '#'
                  ? "gtkwave::addCommentTracesFromList [list {" +
                        name.substr(1) + "}]\n"
                  : "gtkwave::addSignalsFromList [list {" + name + "}]\n";
  script +=
      "gtkwave::forceOpenTreeNode orvane\n"
      "gtkwave::/Time/Zoom/Zoom_Best_Fit\n"
      "puts \"signals: [gtkwave::getNumFacs]\"\n";
  // (GTKWave rewrites the name it is given in place: it is written apart.)
  for (const std::string& name : watched)
    script += "set changes [gtkwave::signalChangeList {" + name +
              "} -start_time 0 -max 1000]\n"
              "puts \"changes of [join {{" +
              name + "}}]: $changes\"\n";
  return script + "puts \"end time: [gtkwave::getMaxTime]\"\nflush stdout\n";
}

bool gtkwave_installed() {
  return std::system("command -v gtkwave >/dev/null 2>&1") == 0;
}

// GTKWave started in `folder` on `display`, its output in files there.
class gtkwave_process {
public:
  gtkwave_process(const std::string& folder, const std::string& display,
                  const std::string& dump) {
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(127);
      const int out = open("gtkwave.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open("gtkwave.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("NO_AT_BRIDGE", "1",
             1);  // no accessibility bus on a private display
      execlp("gtkwave", "gtkwave", "-S", "viewer.tcl", dump.c_str(),
             static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~gtkwave_process() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  gtkwave_process(const gtkwave_process&) = delete;
  gtkwave_process& operator=(const gtkwave_process&) = delete;

  // Whether it ended by itself within the time given, with exit code 0.
  bool ends_cleanly_within(double seconds) {
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// Waits until `path` holds `text`; its contents then.
std::string wait_for_text(const std::string& path, const std::string& text) {
  for (int tries = 0; tries < 200; ++tries) {
    const std::string contents = read_file(path);
    if (contents.find(text) != std::string::npos) return contents;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return read_file(path);
}

std::size_t occurrences(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos;
       at = text.find(word, at + 1))
    ++count;
  return count;
}

std::string fixture(const std::string& name) {
  return read_file(std::string(ORVANE_SOURCE_DIR) +
                   "/tests/e2e/waveform_fixtures/" + name + ".blif");
}

// "time value" pairs of a signal's changes as GTKWave gives them: every
// step for `steps` steps, value `values[t]` at 10t.
std::string every_step(const std::vector<std::string>& values) {
  std::string pairs;
  for (std::size_t t = 0; t < values.size(); ++t)
    pairs += (t == 0 ? "" : " ") + std::to_string(10 * t) + " " + values[t];
  return pairs;
}

std::string clock_edges(std::size_t rises) {
  std::string pairs;
  for (std::size_t t = 0; t < rises; ++t)
    pairs += (t == 0 ? "" : " ") + std::to_string(10 * t) + " 1 " +
             std::to_string(10 * t + 5) + " 0";
  return pairs;
}

struct viewer_case {
  const char* artefact;
  std::string first_name;
  std::string first_text;
  std::string second_name;
  std::string second_text;
  // Signals by GTKWave's name, with the beginning of their changes.
  std::map<std::string, std::string> changes;
};

TEST(waveform_viewer, gtkwave_reads_and_shows_the_whole_dump) {
  if (!gtkwave_installed())
    GTEST_SKIP() << "gtkwave is not installed: the viewer test is skipped "
                    "(scripts/setup installs it)";
  const viewer_case cases[] = {
      // A counter on a bus reads 0 1 2 ... C, its faulty twin wraps after B.
      {"waveform_viewer_counter",
       "counter",
       fixture("counter"),
       "counter_mod12",
       fixture("counter_mod12"),
       {{"orvane.clock", clock_edges(14)},
        {"orvane.c1_counter.q[3:0]",
         every_step({"0x0", "0x1", "0x2", "0x3", "0x4", "0x5", "0x6", "0x7",
                     "0x8", "0x9", "0xA", "0xB", "0xC", "0xx"})},
        {"orvane.c2_counter_mod12.q#reg[3:0]",
         every_step({"0x0", "0x1", "0x2", "0x3", "0x4", "0x5", "0x6", "0x7",
                     "0x8", "0x9", "0xA", "0xB", "0x0", "0x1"})}}},
      // A state machine whose state register is a bus (GTKWave gives the
      // changes of a 2-bit vector in binary).
      {"waveform_viewer_traffic_light",
       "traffic_light",
       fixture("traffic_light"),
       "traffic_light_wrong",
       fixture("traffic_light_wrong"),
       {{"orvane.c1_traffic_light.state[1:0]",
         every_step({"0b00", "0b01", "0b10", "0b00"})},
        {"orvane.c2_traffic_light_wrong.state[1:0]",
         every_step({"0b00", "0b01", "0b10", "0b01"})}}},
      // A design yosys made synchronous with async2sync names its registers
      // $auto$async2sync.cc:171:execute$N: the faulty twin's count goes from
      // 5 back to 0, and its register of bit 2 falls at step 6.
      {"waveform_viewer_async2sync",
       "async_counter",
       fixture("async_counter"),
       "async_counter_wrong",
       fixture("async_counter_wrong"),
       {{"orvane.c1_async_counter.count[2:0]",
         every_step({"0b000", "0b001", "0b010", "0b011", "0b100", "0b101",
                     "0b110", "0bxxx"})},
        {"orvane.c2_async_counter_wrong.count[2:0]",
         every_step({"0b000", "0b001", "0b010", "0b011", "0b100", "0b101",
                     "0b000", "0bxxx"})},
        {"orvane.c1_async_counter.\\$auto$async2sync.cc:171:execute$158",
         every_step({"0", "1", "0", "1", "0", "1", "0", "1"})},
        {"orvane.c2_async_counter_wrong.\\$auto$async2sync.cc:171:execute$189",
         "0 0 40 1 60 0"}}},
      {"waveform_viewer_controllers",
       "one",
       read_file(examples + "controller_binary.blif"),
       "two",
       read_file(examples + "controller_onehot_wrong.blif"),
       {}},
      // Names with brackets, angle brackets, a leading '$' and internal
      // register names.
      {"waveform_viewer_odd_names",
       "one",
       ".model counter\n.inputs $go\n.outputs v[0] v<1>\n.latch n0 v[0] 0\n"
       ".latch n1 v<1> 0\n.names $go v[0] n0\n10 1\n01 1\n"
       ".names $go v[0] v<1> n1\n-01 1\n0-1 1\n110 1\n.end\n",
       "two",
       ".model toggler\n.inputs $go\n.outputs v[0] v<1>\n.latch n0 v[0] 0\n"
       ".latch n1 v<1> 0\n.names $go v[0] n0\n10 1\n01 1\n.names $go v<1> "
       "n1\n10 1\n"
       "01 1\n.end\n",
       {}},
  };
  for (const viewer_case& c : cases) {
    SCOPED_TRACE(c.artefact);
    scratch_folder folder;
    write_file(folder.file(c.first_name + ".blif"), c.first_text);
    write_file(folder.file(c.second_name + ".blif"), c.second_text);
    ASSERT_EQ(run_orvane_headless({c.first_name, c.second_name}, folder.path())
                  .exit_code,
              0);
    const std::string dump_name = c.first_name + "_" + c.second_name + ".vcd";
    const std::string dump = read_file(folder.file(dump_name));
    ASSERT_FALSE(dump.empty());
    const std::vector<std::string> shown = viewer_names(dump);
    std::vector<std::string> watched;
    for (const auto& [name, changes] : c.changes) watched.push_back(name);
    write_file(folder.file("viewer.tcl"), viewer_script(shown, watched));

    virtual_display display;
    gtkwave_process viewer(folder.path(), display.name(), dump_name);
    const std::string window =
        display.wait_for_window("GTKWave - " + dump_name);
    ASSERT_FALSE(window.empty()) << read_file(folder.file("gtkwave.err"));
    const std::string said =
        wait_for_text(folder.file("gtkwave.out"), "end time:");
    // Time for the wave view to draw what the script added.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_NE(save_screenshot(display.name(), c.artefact), "");

    // Every declared signal, one for each vector, and the time of the last
    // stamp (10 ns a step, a stamp at each edge of the clock).
    const std::size_t stamps = occurrences(dump, "\n#");
    const std::size_t signals = static_cast<std::size_t>(
        std::count_if(shown.begin(), shown.end(),
                      [](const std::string& n) { return n[0] != '#'; }));
    EXPECT_NE(said.find("signals: " + std::to_string(signals) + "\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("end time: " + std::to_string(5 * (stamps - 1)) + "\n"),
              std::string::npos)
        << said;
    for (const auto& [name, changes] : c.changes)
      EXPECT_NE(said.find("changes of " + name + ": " + changes + " "),
                std::string::npos)
          << said;
    // The clock first, then the scopes in the order of the files, each
    // saying which it is.
    const std::vector<std::string> scopes = {"#c1_" + c.first_name,
                                             "#c2_" + c.second_name};
    const auto first_circuit = std::find(shown.begin(), shown.end(), scopes[0]);
    const auto second_circuit =
        std::find(shown.begin(), shown.end(), scopes[1]);
    EXPECT_EQ(shown.front(), "orvane.clock");
    EXPECT_TRUE(first_circuit < second_circuit &&
                second_circuit != shown.end());
    // GTKWave's complaints about a dump; GTK's own warnings are no concern.
    const std::string complaints = read_file(folder.file("gtkwave.err"));
    for (const char* complaint : {"Near byte", "malformed", "Error opening"})
      EXPECT_EQ(complaints.find(complaint), std::string::npos) << complaints;

    display.close_box(window);
    EXPECT_TRUE(viewer.ends_cleanly_within(10));
  }
}

}  // namespace
