// End to end: an input that needs more memory than the process may take.
// A cover row over ten thousand signals builds a product whose diagram
// grows with the square of its length; with its address space bounded the
// run ends with one line on standard error and exit code 1, not an abort.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

// Runs orvane one two in folder, without a display, its address space
// bounded to limit_bytes; gives up after timeout_seconds.
process_outcome run_bounded(const scratch_folder& folder, rlim_t limit_bytes,
                            int timeout_seconds) {
  scratch_folder streams;
  const std::string output_path = streams.file("stdout");
  const std::string error_path = streams.file("stderr");
  const pid_t pid = fork();
  if (pid == 0) {
    const int output =
        open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error =
        open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || error < 0 || chdir(folder.path().c_str()) != 0)
      _exit(127);
    dup2(output, STDOUT_FILENO);
    dup2(error, STDERR_FILENO);
    unsetenv("DISPLAY");
    const rlimit limit{limit_bytes, limit_bytes};
    setrlimit(RLIMIT_AS, &limit);
    const std::string binary = orvane_binary();
    execl(binary.c_str(), binary.c_str(), "one", "two",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  process_outcome outcome;
  int status = 0;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  outcome.standard_output = read_file(output_path);
  outcome.standard_error = read_file(error_path);
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(bad_input_memory, a_run_out_of_memory_ends_with_one_line_and_exit_code_1) {
  if (address_sanitizer)
    GTEST_SKIP()
        << "AddressSanitizer reserves more address space than the bound allows";

  std::string names;
  for (int k = 0; k < 10000; ++k) names += " i" + std::to_string(k);
  const std::string file = ".model m\n.inputs" + names +
                           "\n.outputs f\n.names" + names + " f\n" +
                           std::string(10000, '1') + " 1\n.end\n";
  scratch_folder folder;
  write_file(folder.file("one.blif"), file);
  write_file(folder.file("two.blif"), file);

  const process_outcome outcome = run_bounded(folder, rlim_t(512) << 20, 300);

  const std::string line =
      "ERROR! out of memory: the run needs more memory than the system gives "
      "it\n";
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.standard_output, "parsing of one.blif and two.blif\n");
  const std::string& errors = outcome.standard_error;
  ASSERT_GE(errors.size(), line.size()) << errors;
  EXPECT_EQ(errors.substr(errors.size() - line.size()), line);
  EXPECT_EQ(errors.find("ERROR!"), errors.size() - line.size());
  EXPECT_TRUE(file_exists(folder.file("one_two.log")));
  EXPECT_FALSE(file_exists(folder.file("one_two.rst")));
}

// The scanner's buffer grows with a long token: a comment line of 48 MB
// under a bound of 200 MB runs out of memory while it is read, and ends as
// any allocation that fails does, not with the scanner's own message and
// exit code 2.
TEST(bad_input_memory,
     a_comment_line_larger_than_the_memory_allows_ends_with_one_line) {
  if (address_sanitizer)
    GTEST_SKIP()
        << "AddressSanitizer reserves more address space than the bound allows";

  scratch_folder folder;
  write_file(
      folder.file("one.blif"),
      ".model m\n#" + std::string(48 << 20, 'c') + "\n.inputs a\n.end\n");
  write_file(folder.file("two.blif"), ".model m\n.inputs a\n.end\n");

  const process_outcome outcome = run_bounded(folder, rlim_t(200) << 20, 300);

  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.standard_error,
            "preparsing file ...\n"
            "ERROR! out of memory: the run needs more memory than the system "
            "gives it\n");
}

}  // namespace
