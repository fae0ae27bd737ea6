// The handlers of SIGINT and SIGTERM. A handler may only set a flag of type
// sig_atomic_t and call async-signal-safe functions: the first signal sets
// the flag, a second one ends a running yosys, removes the private folder of
// a Verilog run, writes its line with write(2) and leaves by _exit.
#include "driver/run_signals.h"

#include "run/run_interruption.h"
#include "verilog/private_folder.h"

#include <unistd.h>
#include <csignal>
#include <cstring>

namespace {

const char interrupted_by_sigint[] = "run interrupted by SIGINT\n";
const char interrupted_by_sigterm[] = "run interrupted by SIGTERM\n";

extern "C" void on_stop_signal(int signal_number) {
  if (interruption_signal() == 0) {
    request_interruption(signal_number);
    return;
  }
  // Leaving at once skips the run's own cleaning up: yosys and the private
  // folder of a Verilog run go here.
  remove_private_folders_now();
  const char* line =
      signal_number == SIGINT ? interrupted_by_sigint : interrupted_by_sigterm;
  if (::write(STDERR_FILENO, line, std::strlen(line)) < 0) {
    // Nothing more can be said.
  }
  _exit(interruption_exit_code(signal_number));
}

}  // namespace

void stop_run_on_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  // Reads and writes that a signal interrupts go on; the flag is polled.
  action.sa_flags = SA_RESTART;
  for (const int signal_number : {SIGINT, SIGTERM}) {
    // A signal ignored when the program started (a background job's
    // SIGINT, nohup) stays ignored.
    struct sigaction before {};
    if (sigaction(signal_number, nullptr, &before) == 0 &&
        before.sa_handler == SIG_IGN)
      continue;
    sigaction(signal_number, &action, nullptr);
  }
}

std::string interruption_text(int signal_number) {
  const std::string line =
      signal_number == SIGINT ? interrupted_by_sigint : interrupted_by_sigterm;
  return line.substr(0, line.size() - 1);
}

int interruption_exit_code(int signal_number) { return 128 + signal_number; }
