// End to end: every input the fuzzers once caught misbehaving, kept under
// fuzz/regressions/<target>/, run through the real program. The run
// target's cases hold two files separated by a zero byte; the others are
// one file, checked against itself. Each run must end by itself with exit
// code 0, 1 or 2, and leave no file but the inputs, the log and the result
// file.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace {

std::vector<std::filesystem::path> regression_cases() {
  std::vector<std::filesystem::path> cases;
  const std::filesystem::path root =
      std::filesystem::path(ORVANE_SOURCE_DIR) / "fuzz/regressions";
  if (!std::filesystem::is_directory(root)) return cases;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().filename() != "README.md")
      cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  return cases;
}

TEST(bad_input_fuzz_regressions, every_kept_case_ends_cleanly) {
  const std::vector<std::filesystem::path> cases = regression_cases();
  if (cases.empty())
    GTEST_SKIP() << "no regression case is kept under fuzz/regressions";
  const std::set<std::string> allowed = {"one.blif", "two.blif", "one_two.log",
                                         "one_two.rst"};

  for (const std::filesystem::path& path : cases) {
    SCOPED_TRACE(path.string());
    const std::string contents = read_file(path.string());
    const std::string::size_type zero = contents.find('\0');
    const bool pair =
        path.parent_path().filename() == "run" && zero != std::string::npos;
    scratch_folder folder;
    write_file(folder.file("one.blif"),
               pair ? contents.substr(0, zero) : contents);
    write_file(folder.file("two.blif"),
               pair ? contents.substr(zero + 1) : contents);

    orvane_process process({"one", "two"}, folder.path(), "");
    const process_outcome outcome = process.wait_for_exit(120);

    EXPECT_TRUE(outcome.exit_code == 0 || outcome.exit_code == 1 ||
                outcome.exit_code == 2)
        << "exit code " << outcome.exit_code << "\n"
        << outcome.standard_error;
    EXPECT_EQ(
        outcome.standard_output.rfind("parsing of one.blif and two.blif\n", 0),
        0u);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      EXPECT_EQ(allowed.count(entry.path().filename().string()), 1u)
          << entry.path().filename();
  }
}

}  // namespace
