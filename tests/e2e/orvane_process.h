// Runs the real orvane binary for end-to-end and window tests: in a chosen
// folder, with DISPLAY set to a given display or removed, its standard output
// and standard error caught in files of that folder.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class scratch_folder {
public:
  scratch_folder();
  ~scratch_folder();
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& contents);
bool file_exists(const std::string& path);

// The path of the binary under test.
std::string orvane_binary();

struct process_outcome {
  std::string standard_output;
  std::string standard_error;
  int exit_code = -1;  // -1 when the process did not end by exit
};

// One orvane process started in the background.
class orvane_process {
public:
  // display empty: DISPLAY is removed from the environment (headless).
  // Standard output and error go to files of a private folder, so that they
  // never mix with what the program writes in working_folder.
  orvane_process(const std::vector<std::string>& arguments,
                 const std::string& working_folder, const std::string& display);
  ~orvane_process();
  orvane_process(const orvane_process&) = delete;
  orvane_process& operator=(const orvane_process&) = delete;

  bool running();
  // Waits at most timeout_seconds; a process still running then is killed
  // and reported with exit code -1.
  process_outcome wait_for_exit(double timeout_seconds);
  pid_t id() const { return pid_; }

private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
  bool killed_ = false;
  scratch_folder streams_;
};

// Runs orvane without a display and returns what it wrote and its exit code.
process_outcome run_orvane_headless(const std::vector<std::string>& arguments,
                                    const std::string& working_folder);

// Told of every run that ended (run_orvane_headless, and the pair runs of
// the end-to-end tests), with what it was given and what it did: the
// end-to-end program certifies every verdict so. None by default.
using run_observer = void (*)(const std::vector<std::string>& arguments,
                              const std::string& working_folder,
                              const process_outcome& outcome);
void observe_runs(run_observer observer);
void tell_run_observer(const std::vector<std::string>& arguments,
                       const std::string& working_folder,
                       const process_outcome& outcome);
