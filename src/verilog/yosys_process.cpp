// Starting yosys and waiting for it, polled so that a request to stop is
// seen while it runs.
#include "verilog/yosys_process.h"

#include "verilog/private_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <ctime>

// environ is passed on, so yosys runs with this process's environment.
extern char** environ;

namespace {

// The polls bound both the wait for yosys and the grace period: 100 polls of 10 ms make one
// second.
constexpr long poll_nanoseconds = 10'000'000;  // 10 ms
constexpr int polls_before_kill = 100;         // a second after SIGTERM

void pause_a_poll() {
  timespec pause{0, poll_nanoseconds};
  nanosleep(&pause, nullptr);
}

// Without WUNTRACED, waitpid reports only a normal exit or an end by a signal, which are the two
// cases read here.
process_end ended(int status) {
  if (WIFEXITED(status))
    return {process_end::kind::exited, WEXITSTATUS(status)};
  return {process_end::kind::killed_by_signal, WTERMSIG(status)};
}

// Waits for the process; true with its status once it ended.
bool reaped(pid_t process, int& status) {
  for (;;) {
    // WNOHANG makes waitpid return 0 while the process still runs, so the caller can poll
    // stop_requested between checks.
    const pid_t answer = waitpid(process, &status, WNOHANG);
    if (answer == process) return true;
    if (answer == 0) return false;
    // Any error other than EINTR, for example when the process is no longer a child, counts as
    // ended with status 0, which ended() reads as exit code 0.
    if (errno != EINTR) {
      status = 0;
      return true;
    }
  }
}

void stop_process(pid_t process) {
  int status = 0;
  kill(process, SIGTERM);
  for (int poll = 0; poll < polls_before_kill; ++poll) {
    if (reaped(process, status)) return;
    pause_a_poll();
  }
  // After SIGKILL the wait blocks and is retried only on EINTR, so the process is always reaped
  // before run_process returns.
  kill(process, SIGKILL);
  while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

process_end run_process(const std::vector<std::string>& arguments,
                        const std::string& output_file,
                        const std::function<bool()>& stop_requested) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input comes from /dev/null, standard output goes to output_file (created or emptied,
  // mode 0600), and standard error is duplicated onto it, so both streams land in one file.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  // posix_spawnp looks the program up in PATH and returns an error number instead of setting
  // errno; ENOENT means the program was not found.
  const int started =
      posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0)
    return {started == ENOENT ? process_end::kind::not_found
                              : process_end::kind::not_started,
            started};

  // Recording the process lets the signal handler kill it; the record is cleared once the process
  // has been reaped.
  note_running_process(process);
  int status = 0;
  bool stopped = false;
  while (!reaped(process, status)) {
    if (stop_requested()) {
      stop_process(process);
      stopped = true;
      break;
    }
    pause_a_poll();
  }
  note_running_process(0);
  if (stopped) return {process_end::kind::stopped, 0};
  return ended(status);
}
