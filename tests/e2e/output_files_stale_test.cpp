// End to end: the files a run leaves are this run's. A result or waveform
// file of an earlier run with the same names is removed when this run does
// not rewrite it, and standard output is checked at the end like the log.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

namespace {

const std::string f_is_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_not_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n0 1\n.end\n";
// Its output is g, not f, so it cannot be paired with one.blif's output.
const std::string g_is_a =
    ".model m\n.inputs a\n.outputs g\n.names a g\n1 1\n.end\n";
// f reads x and x reads f, which forms a combinational loop.
const std::string cycle =
    ".model m\n.inputs a\n.outputs f\n.names a x f\n11 1\n.names f x\n1 "
    "1\n.end\n";
// Begins with a line that is no BLIF directive; this is the syntax error case.
const std::string not_blif = "x\n.model m\n.end\n";
const std::string earlier = "written by an earlier run\n";

struct stale_case {
  const char* what;
  // An empty second means two.blif is never written, which gives the missing-input case.
  std::string second;  // one.blif is f_is_a; empty: two.blif missing
  int exit_code;
  bool result_rewritten;
  bool waveform_rewritten;
};

// Only a verdict rewrites the result file, and only not equivalent writes a waveform. Each case
// with exit code 1 must leave neither file behind.
const stale_case stale_cases[] = {
    {"equivalent", f_is_a, 0, true, false},
    {"not equivalent", f_is_not_a, 0, true, true},
    {"second input missing", "", 1, false, false},
    {"syntax error", not_blif, 1, false, false},
    {"unpaired outputs", g_is_a, 1, false, false},
    {"combinational cycle", cycle, 1, false, false},
};

TEST(output_files_stale,
     earlier_result_and_waveform_go_unless_this_run_rewrites_them) {
  for (const stale_case& c : stale_cases) {
    SCOPED_TRACE(c.what);
    scratch_folder folder;
    write_file(folder.file("one.blif"), f_is_a);
    if (!c.second.empty()) write_file(folder.file("two.blif"), c.second);
    // The old contents make a rewrite show as changed text, and a removal show as the file being
    // absent.
    write_file(folder.file("one_two.rst"), earlier);
    write_file(folder.file("one_two.vcd"), earlier);

    const process_outcome outcome =
        run_orvane_headless({"one", "two"}, folder.path());

    EXPECT_EQ(outcome.exit_code, c.exit_code) << outcome.standard_error;
    EXPECT_EQ(file_exists(folder.file("one_two.rst")), c.result_rewritten);
    EXPECT_EQ(file_exists(folder.file("one_two.vcd")), c.waveform_rewritten);
    if (c.result_rewritten) {
      EXPECT_NE(read_file(folder.file("one_two.rst")), earlier);
    }
    if (c.waveform_rewritten) {
      EXPECT_NE(read_file(folder.file("one_two.vcd")), earlier);
    }
    // The log exists in every case, even those that fail before a verdict.
    EXPECT_TRUE(file_exists(folder.file("one_two.log")));
  }
}

TEST(output_files_stale, a_folder_of_those_names_is_left_alone) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), f_is_a);
  write_file(folder.file("two.blif"), g_is_a);
  // Folders under the output names, with unpaired outputs so the run fails with exit code 1; the
  // run must not remove them.
  std::filesystem::create_directory(folder.file("one_two.rst"));
  std::filesystem::create_directory(folder.file("one_two.vcd"));

  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, folder.path());

  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("one_two.rst")));
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("one_two.vcd")));
}

// Runs orvane without a display in folder, its standard output on
// /dev/full; returns standard error and the exit code.
process_outcome run_on_full_standard_output(
    const std::vector<std::string>& arguments, const scratch_folder& folder) {
  // A separate folder, so the standard error file never appears in the working folder.
  scratch_folder streams;
  const std::string error_path = streams.file("stderr");
  const pid_t pid = fork();
  // The child redirects much as exec_in_child does, but standard output goes to /dev/full, where
  // every write fails for lack of space.
  if (pid == 0) {
    const int full = open("/dev/full", O_WRONLY);
    const int error =
        open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (full < 0 || error < 0 || chdir(folder.path().c_str()) != 0) _exit(127);
    dup2(full, STDOUT_FILENO);
    dup2(error, STDERR_FILENO);
    unsetenv("DISPLAY");
    const std::string binary = orvane_binary();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  // A blocking wait with no timeout, unlike wait_for_exit.
  waitpid(pid, &status, 0);
  process_outcome outcome;
  outcome.standard_error = read_file(error_path);
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(standard_output_unwritable, a_lost_verdict_is_said_and_fails_the_run) {
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "this system has no /dev/full";
  // Each input file that is read prints two progress lines, so two inputs give four.
  const std::string both_read =
      "preparsing file ...\nparsing terminated ...\n"
      "preparsing file ...\nparsing terminated ...\n";
  const std::string failure = "cannot write standard output\n";
  struct full_case {
    const char* what;
    std::string second;
    std::string standard_error;
  };
  // Without a display, the not-equivalent window writes this text to standard error, ending with
  // the waveform file because that file was written.
  const std::string window =
      "first difference at step 1: output f (1 in one.blif, 0 in two.blif)\n"
      "File one.blif and file two.blif\n\n     are not equivalent !!!\n\n"
      " open file: one_two.rst for understanding ...\n\n"
      " waveform file: one_two.vcd\n";
  // In both cases the failure line comes last, after the verdict, and the result file is still
  // written.
  const full_case cases[] = {
      {"equivalent", f_is_a, both_read + failure},
      {"not equivalent", f_is_not_a, both_read + window + failure},
  };
  for (const full_case& c : cases) {
    SCOPED_TRACE(c.what);
    scratch_folder folder;
    write_file(folder.file("one.blif"), f_is_a);
    write_file(folder.file("two.blif"), c.second);
    const process_outcome outcome =
        run_on_full_standard_output({"one", "two"}, folder);
    EXPECT_EQ(outcome.standard_error, c.standard_error);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_TRUE(file_exists(folder.file("one_two.rst")));
  }
}

}  // namespace
