// The private folder of a run that reads Verilog: made by mkdtemp(3) with
// mode 0700 under $TMPDIR (when it is an absolute path of plain characters)
// or /tmp, holding the script, yosys's output and the BLIF it writes.
// It goes with the object, whatever ends the run. A second SIGINT or
// SIGTERM ends the process at once, without unwinding: its handler calls
// remove_private_folders_now(), which only makes async-signal-safe calls.
#pragma once

#include <string>

class private_folder {
public:
  private_folder() = default;
  ~private_folder();
  private_folder(const private_folder&) = delete;
  private_folder& operator=(const private_folder&) = delete;

  // Makes the folder, once; false (with errno's text in `problem`) when it
  // cannot be made.
  bool make(std::string& problem);
  bool made() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
  int descriptor_ = -1;  // the folder, open for the signal handler
};

// Kills the yosys process of the run, if one runs, and removes every
// private folder still there with what it holds. Async-signal-safe.
void remove_private_folders_now();

// The yosys process of the run (0: none), for remove_private_folders_now.
void note_running_process(int process_id);
