// Running berkeley-abc and reading its answers.
#include "referee.h"

#include <cctype>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <stdexcept>

// Any value that is not one of the two decided verdicts is named "undecided".
std::string verdict_name(referee_verdict verdict) {
  switch (verdict) {
    case referee_verdict::equivalent: return "equivalent";
    case referee_verdict::not_equivalent: return "not equivalent";
    case referee_verdict::undecided: break;
  }
  return "undecided";
}

namespace {

// Reads the command's whole standard output in 4096-byte chunks. The unique_ptr calls pclose when
// the pipe leaves scope. The command's exit status is not looked at, and a failed popen throws
// std::runtime_error.
std::string shell_output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"),
                                             pclose);
  if (!pipe) throw std::runtime_error("cannot run: " + command);
  std::string output;
  std::array<char, 4096> buffer;
  std::size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
    output.append(buffer.data(), read);
  return output;
}

}  // namespace

bool referee_available() {
  // command -v succeeds only when berkeley-abc is on PATH, so the text is exactly "yes\n" only
  // then.
  return shell_output("command -v berkeley-abc >/dev/null 2>&1 && echo yes") ==
         "yes\n";
}

std::string run_referee(const std::string& folder,
                        const std::string& commands) {
  // The folder and the semicolon-joined commands are single-quoted for the shell. 2>&1 makes the
  // referee's error output part of the returned text too.
  return shell_output("cd '" + folder + "' && berkeley-abc -c '" + commands +
                      "' 2>&1");
}

referee_verdict referee_equivalence(const std::string& folder,
                                    const std::string& first,
                                    const std::string& second) {
  // Text that has neither phrase, for example an error or an unfinished run, gives undecided.
  const std::string answer =
      run_referee(folder, "dsec " + first + " " + second);
  if (answer.find("Networks are equivalent") != std::string::npos)
    return referee_verdict::equivalent;
  if (answer.find("NOT EQUIVALENT") != std::string::npos)
    return referee_verdict::not_equivalent;
  return referee_verdict::undecided;
}

void write_resynthesised_copy(const std::string& folder,
                              const std::string& source,
                              const std::string& copy) {
  run_referee(folder,
              "read_blif " + source + "; strash; dc2; write_blif " + copy);
}

void write_retimed_copy(const std::string& folder, const std::string& source,
                        const std::string& copy) {
  run_referee(folder,
              "read_blif " + source + "; strash; dretime; write_blif " + copy);
}

long referee_reachable_states(const std::string& folder,
                              const std::string& first,
                              const std::string& second) {
  const std::string answer =
      run_referee(folder, "miter " + first + " " + second + "; reach -v");
  // The reachable count is read only from the line that directly follows the completion line. Any
  // other output gives -1.
  static const std::regex completed(
      "Reachability analysis completed[^\\n]*\\n"
      "Reachable states = ([0-9]+)\\.");
  std::smatch match;
  if (!std::regex_search(answer, match, completed)) return -1;
  return std::stol(match[1]);
}

std::string circuit_test_name(
    const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  // gtest parameter names allow only letters, digits and '_', so s208.1 becomes s208_1. The cast
  // to unsigned char keeps std::isalnum defined for negative chars.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}
