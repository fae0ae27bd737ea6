// End to end: a result file of many long paths stays one a person can open.
// By default the PATH blocks stop at about a megabyte as well as at a
// thousand paths, and one line counts the paths left out and says which
// bound held; --paths 0 writes every path; the count of violations on the
// last line stays exact either way.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// A counter of `bits` registers that counts while `en` is 1, its carry out
// the output y. With `late_difference`, y is also 1 while the top bit and
// the input x are: every state of the upper half has a violating step, at
// the end of a path as long as the count.
std::string counter(int bits, bool late_difference) {
  std::string text = ".model counter\n.inputs en x\n.outputs y\n";
  for (int i = 0; i < bits; ++i)
    text += ".latch n" + std::to_string(i) + " q" + std::to_string(i) + " 0\n";
  text += ".names en c0\n1 1\n";
  for (int i = 0; i < bits; ++i) {
    const std::string q = "q" + std::to_string(i);
    const std::string c = "c" + std::to_string(i);
    text +=
        ".names " + q + " " + c + " n" + std::to_string(i) + "\n10 1\n01 1\n";
    text += ".names " + q + " " + c + " c" + std::to_string(i + 1) + "\n11 1\n";
  }
  const std::string carry = "c" + std::to_string(bits);
  const std::string top = "q" + std::to_string(bits - 1);
  if (late_difference)
    return text + ".names " + carry + " " + top + " x y\n1-- 1\n-11 1\n.end\n";
  return text + ".names " + carry + " y\n1 1\n.end\n";
}

long number_after(const std::string& text, const std::string& before) {
  std::smatch found;
  if (!std::regex_search(text, found, std::regex(before + "([0-9]+)")))
    return -1;
  return std::stol(found[1]);
}

long paths_written(const std::string& result) {
  long count = 0;
  for (std::size_t at = result.find("PATH: "); at != std::string::npos;
       at = result.find("PATH: ", at + 1))
    ++count;
  return count;
}

// The number that opens the line of paths left out, 0 without that line.
long paths_left_out(const std::string& result) {
  std::smatch found;
  if (!std::regex_search(result, found,
                         std::regex("\n([0-9]+) MORE PATHS NOT WRITTEN")))
    return 0;
  return std::stol(found[1]);
}

struct bound_case {
  const char* name;
  std::vector<std::string> options;
  const char* left_out_line;  // the reason of the line, empty: no line
};

class result_file_bounds : public testing::TestWithParam<bound_case> {};

TEST_P(result_file_bounds, count_the_paths_left_out_exactly) {
  const bound_case& c = GetParam();
  scratch_folder folder;
  // About a thousand violations at the ends of paths of 512 to 1023 steps:
  // megabytes of paths.
  write_file(folder.file("one.blif"), counter(10, false));
  write_file(folder.file("two.blif"), counter(10, true));
  std::vector<std::string> arguments = c.options;
  arguments.insert(arguments.end(), {"one", "two"});

  const process_outcome run = run_orvane_headless(arguments, folder.path());

  ASSERT_EQ(run.exit_code, 0) << run.standard_error;
  const std::string result = read_file(folder.file("one_two.rst"));
  const long bad_cases = number_after(result, "==> FINDING ");
  EXPECT_GT(bad_cases, 1000);
  EXPECT_EQ(paths_written(result) + paths_left_out(result), bad_cases);
  const std::string reason = c.left_out_line;
  if (reason.empty()) {
    EXPECT_EQ(paths_left_out(result), 0);
    EXPECT_GT(result.size(), 5000000u);
  } else {
    EXPECT_NE(result.find(" MORE PATHS NOT WRITTEN (" + reason + ")\n"),
              std::string::npos);
  }
  if (c.options.empty()) {
    // The paths within the bound, and the few lines around them.
    EXPECT_LE(result.size(), 1000000u + 1000u);
    EXPECT_GT(paths_written(result), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    bounds, result_file_bounds,
    testing::Values(
        bound_case{"bytes_by_default",
                   {},
                   "THE NEXT WOULD TAKE THE PATHS WRITTEN PAST 1000000 BYTES"},
        bound_case{
            "paths_when_fewer", {"--paths", "5"}, "AT MOST 5 ARE WRITTEN"},
        bound_case{"none_with_paths_0", {"--paths", "0"}, ""}),
    [](const testing::TestParamInfo<bound_case>& info) {
      return std::string(info.param.name);
    });

}  // namespace
