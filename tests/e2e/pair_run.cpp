// Running the binary on a pair of texts in a folder of its own.
#include "pair_run.h"

#include <filesystem>

const std::set<std::string> inputs_and_log = {"one.blif", "two.blif",
                                              "one_two.log"};
const std::set<std::string> inputs_log_and_result = {
    "one.blif", "two.blif", "one_two.log", "one_two.rst"};
const std::set<std::string> inputs_log_result_and_waveform = {
    "one.blif", "two.blif", "one_two.log", "one_two.rst", "one_two.vcd"};

namespace {

std::set<std::string> folder_contents(const std::string& path) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path))
    names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

namespace {

pair_run run_pair_with(const std::string& first, const std::string& second,
                       folder_preparation prepare,
                       std::vector<std::string> arguments) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), first);
  write_file(folder.file("two.blif"), second);
  if (prepare != nullptr) prepare(folder);
  arguments.push_back("one");
  arguments.push_back("two");
  pair_run run;
  {
    orvane_process process(arguments, folder.path(), "");
    // Big inputs take a few seconds.
    run.outcome = process.wait_for_exit(120);
  }
  // A preparation may have taken the first input's permissions away: the
  // folder must stay removable.
  std::error_code ignored;
  std::filesystem::permissions(folder.file("one.blif"),
                               std::filesystem::perms::owner_all, ignored);
  run.left = folder_contents(folder.path());
  run.log = read_file(folder.file("one_two.log"));
  run.result_exists = file_exists(folder.file("one_two.rst"));
  run.result = with_seconds_masked(read_file(folder.file("one_two.rst")));
  tell_run_observer(arguments, folder.path(), run.outcome);
  return run;
}

}  // namespace

pair_run run_pair(const std::string& first, const std::string& second,
                  folder_preparation prepare) {
  return run_pair_with(first, second, prepare, {});
}

pair_run run_pair(const std::string& first, const std::string& second,
                  const std::vector<std::string>& options) {
  return run_pair_with(first, second, nullptr, options);
}

// Without std::regex, which g++ 12 reports as read uninitialised under the
// sanitizer build (a false report that -Werror turns into a failed build).
std::string with_seconds_masked(std::string result) {
  const std::string before = "EXPLORATION TERMINATED IN ";
  const std::string after = " SECONDS,";
  for (std::size_t at = result.find(before); at != std::string::npos;
       at = result.find(before, at + 1)) {
    const std::size_t digits = at + before.size();
    std::size_t end = digits;
    while (end < result.size() && result[end] >= '0' && result[end] <= '9')
      ++end;
    if (end > digits && result.compare(end, after.size(), after) == 0)
      result.replace(digits, end - digits, "S");
  }
  return result;
}
