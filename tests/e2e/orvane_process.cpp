// Process plumbing of the end-to-end tests: fork, redirect, exec, wait.
#include "orvane_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Starts the binary under test as a child process and collects what it wrote. A scratch_folder
// makes a unique folder under the temporary folder and removes it, with all it holds, when
// destroyed. An orvane_process owns one such folder for the child's standard output and error; it
// forks, and the child redirects its streams into that folder, moves to the working folder and
// execs the binary. running polls the child without blocking, and wait_for_exit polls until a
// deadline and then kills it. run_orvane_headless combines these with no display and then hands
// the outcome to the observer set by observe_runs, if there is one.
scratch_folder::scratch_folder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern must end in those six characters
  // and its buffer then holds the created folder's path.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

scratch_folder::~scratch_folder() {
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  // When the file cannot be opened nothing is inserted, and the result is an empty string.
  contents << in.rdbuf();
  return contents.str();
}

void write_file(const std::string& path, const std::string& contents) {
  // trunc drops any earlier contents, and binary keeps each newline byte for byte.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

bool file_exists(const std::string& path) {
  return std::filesystem::exists(path);
}

std::string orvane_binary() { return ORVANE_BINARY; }

namespace {

// Runs only in the forked child. Any failure before exec ends the child with _exit(127), so it
// never returns into the test's code.
[[noreturn]] void exec_in_child(const std::vector<std::string>& arguments,
                                const std::string& working_folder,
                                const std::string& display,
                                const std::string& output_path,
                                const std::string& error_path) {
  const int output =
      open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int error =
      open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Standard input comes from /dev/null, so the binary cannot wait on a terminal.
  const int nothing = open("/dev/null", O_RDONLY);
  if (output < 0 || error < 0 || nothing < 0 ||
      chdir(working_folder.c_str()) != 0)
    _exit(127);
  dup2(nothing, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(error, STDERR_FILENO);
  if (display.empty())
    unsetenv("DISPLAY");
  else
    setenv("DISPLAY", display.c_str(), 1);

  const std::string binary = orvane_binary();
  std::vector<char*> argv;
  // argv[0] is the binary's own path, and execv needs the list to end in nullptr. The c_str
  // pointers stay valid because binary and arguments outlive the call.
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(binary.c_str(), argv.data());
  // Reached only when execv fails; the parent then sees exit code 127.
  _exit(127);
}

}  // namespace

orvane_process::orvane_process(const std::vector<std::string>& arguments,
                               const std::string& working_folder,
                               const std::string& display) {
  const std::string output_path = streams_.file("stdout");
  const std::string error_path = streams_.file("stderr");
  // Both stream paths are built before the fork, so parent and child name the same files in
  // streams_.
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start orvane");
  if (pid_ == 0)
    exec_in_child(arguments, working_folder, display, output_path, error_path);
}

orvane_process::~orvane_process() {
  // A child never reaped is killed and then waited for, so no zombie outlives the object.
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
}

bool orvane_process::running() {
  if (ended_) return false;
  // With WNOHANG, waitpid returns 0 while the child runs. Only a return of pid_ fills status_ and
  // sets ended_, and later calls then skip waitpid on the reaped pid.
  if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

process_outcome orvane_process::wait_for_exit(double timeout_seconds) {
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::milliseconds(static_cast<long>(timeout_seconds * 1000));
  while (running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    ended_ = true;
    killed_ = true;
  }
  process_outcome outcome;
  outcome.standard_output = read_file(streams_.file("stdout"));
  outcome.standard_error = read_file(streams_.file("stderr"));
  // Only a normal exit gives a code; death by a signal, or the kill above, gives -1.
  outcome.exit_code =
      (!killed_ && WIFEXITED(status_)) ? WEXITSTATUS(status_) : -1;
  return outcome;
}

namespace {
// A single process-wide observer, replaced by each call to observe_runs.
run_observer observer_of_runs = nullptr;
}

void observe_runs(run_observer observer) { observer_of_runs = observer; }

void tell_run_observer(const std::vector<std::string>& arguments,
                       const std::string& working_folder,
                       const process_outcome& outcome) {
  if (observer_of_runs != nullptr)
    observer_of_runs(arguments, working_folder, outcome);
}

process_outcome run_orvane_headless(const std::vector<std::string>& arguments,
                                    const std::string& working_folder) {
  process_outcome outcome;
  {
    // The inner scope destroys the process, and its stream folder with it, before the observer is
    // told; outcome already holds the text that was read.
    orvane_process process(arguments, working_folder, "");
    outcome = process.wait_for_exit(60);
  }
  tell_run_observer(arguments, working_folder, outcome);
  return outcome;
}
