// End to end: a log, a result file or a waveform file that cannot be
// written. A log that cannot be created stops the run before reading (exit
// code 1); a result or waveform file that cannot be created is named on
// standard error before the verdict, one that fills the disk while it is
// written (a link to /dev/full) after it; the verdict is still given, and
// the exit code is 1.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

namespace {

const std::string progress = "parsing of one.blif and two.blif\n";
const std::string both_read =
    "preparsing file ...\nparsing terminated ...\n"
    "preparsing file ...\nparsing terminated ...\n";
const std::string f_is_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_not_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n0 1\n.end\n";
const std::string equivalent =
    progress + "File one.blif and file two.blif are equivalent\n";
const std::string not_equivalent =
    "File one.blif and file two.blif\n\n     are not equivalent !!!\n\n"
    " open file: one_two.rst for understanding ...\n";
const std::string not_equivalent_window =
    not_equivalent.substr(0, not_equivalent.size() - 1) +
    "\n\n waveform file: one_two.vcd\n";

struct blocked_case {
  const char* what;
  const char* blocked;  // the output file replaced by a folder or a link
  bool as_folder;       // a folder of that name, else a link to /dev/full
  bool same_circuits;   // equivalent pair, else not equivalent
  const char* expected_error;
};

const blocked_case blocked_cases[] = {
    {"result file is a folder, not equivalent", "one_two.rst", true, false,
     "cannot create result file one_two.rst"},
    {"result file on a full disk, equivalent", "one_two.rst", false, true,
     "cannot write result file one_two.rst"},
    {"result file on a full disk, not equivalent", "one_two.rst", false, false,
     "cannot write result file one_two.rst"},
    {"log on a full disk, equivalent", "one_two.log", false, true,
     "cannot write log file one_two.log"},
    {"log on a full disk, not equivalent", "one_two.log", false, false,
     "cannot write log file one_two.log"},
    {"waveform file is a folder", "one_two.vcd", true, false,
     "cannot create waveform file one_two.vcd"},
    {"waveform file on a full disk", "one_two.vcd", false, false,
     "cannot write waveform file one_two.vcd"},
};

TEST(output_files_unwritable,
     each_failure_is_named_after_the_verdict_with_exit_code_1) {
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "this system has no /dev/full";
  for (const blocked_case& c : blocked_cases) {
    SCOPED_TRACE(c.what);
    scratch_folder folder;
    write_file(folder.file("one.blif"), f_is_a);
    write_file(folder.file("two.blif"), c.same_circuits ? f_is_a : f_is_not_a);
    if (c.as_folder)
      std::filesystem::create_directory(folder.file(c.blocked));
    else
      std::filesystem::create_symlink("/dev/full", folder.file(c.blocked));

    const process_outcome outcome =
        run_orvane_headless({"one", "two"}, folder.path());

    const std::string verdict_line =
        c.same_circuits ? equivalent : progress + not_equivalent;
    EXPECT_EQ(outcome.standard_output, verdict_line);
    // Without a display the not-equivalent window writes its text to
    // standard error too; a creation failure is said when the file is
    // opened, a write failure when the run ends.
    // A difference is first named by the outputs that part.
    std::string errors = both_read;
    if (!c.same_circuits)
      errors +=
          "first difference at step 1: output f (1 in one.blif, 0 in "
          "two.blif)\n";
    const bool at_creation = c.as_folder;
    if (at_creation) errors += std::string(c.expected_error) + "\n";
    // The window names the waveform when it was written.
    const bool waveform_written = std::string(c.blocked) != "one_two.vcd";
    if (!c.same_circuits)
      errors += waveform_written ? not_equivalent_window : not_equivalent;
    if (!at_creation) errors += std::string(c.expected_error) + "\n";
    EXPECT_EQ(outcome.standard_error, errors);
    EXPECT_EQ(outcome.exit_code, 1);
  }
}

TEST(output_files_unwritable,
     a_log_that_is_a_folder_stops_the_run_before_reading) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), f_is_a);
  write_file(folder.file("two.blif"), f_is_a);
  std::filesystem::create_directory(folder.file("one_two.log"));

  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, folder.path());

  EXPECT_EQ(outcome.standard_output, progress);
  EXPECT_EQ(outcome.standard_error, "cannot create log file one_two.log\n");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_FALSE(file_exists(folder.file("one_two.rst")));
}

TEST(output_files_unwritable, a_read_only_folder_stops_the_run_before_reading) {
  if (geteuid() == 0)
    GTEST_SKIP()
        << "running as root, who writes into a read-only folder all the same";
  scratch_folder folder;
  write_file(folder.file("one.blif"), f_is_a);
  write_file(folder.file("two.blif"), f_is_a);
  chmod(folder.path().c_str(), 0555);

  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, folder.path());
  chmod(folder.path().c_str(), 0755);

  EXPECT_EQ(outcome.standard_output, progress);
  EXPECT_EQ(outcome.standard_error, "cannot create log file one_two.log\n");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_FALSE(file_exists(folder.file("one_two.log")));
  EXPECT_FALSE(file_exists(folder.file("one_two.rst")));
}

}  // namespace
