// yosys as a process of its own, started with posix_spawnp(3) and an
// argument vector (no shell ever reads a file name), standard input from
// /dev/null, standard output and error into one file.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct process_end {
  enum class kind { exited, killed_by_signal, not_found, not_started, stopped };
  kind how = kind::not_started;
  int code = 0;  // the exit code, the signal, or errno of a start that failed
};

// Runs `arguments` (the first is the program, looked up in PATH) until it
// ends, its output caught in output_file. stop_requested is asked every few
// milliseconds; when it says yes, the process is ended with SIGTERM (SIGKILL
// after a second) and the end is kind::stopped.
process_end run_process(const std::vector<std::string>& arguments,
                        const std::string& output_file,
                        const std::function<bool()>& stop_requested);
