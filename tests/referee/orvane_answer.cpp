// Running orvane for the referee tests and reading its answer.
#include "orvane_answer.h"

#include "orvane_process.h"

#include <regex>

orvane_answer run_orvane(const std::string& folder, const std::string& first,
                         const std::string& second, double timeout_seconds) {
  orvane_process process({first, second}, folder, "");
  const process_outcome outcome = process.wait_for_exit(timeout_seconds);
  orvane_answer answer;
  // A verdict needs exit code 0 as well as the phrase. The leading space and the newline keep "are
  // not equivalent !!!" from matching the equivalent phrase.
  if (outcome.exit_code == 0 &&
      outcome.standard_output.find(" are equivalent\n") != std::string::npos)
    answer.verdict = referee_verdict::equivalent;
  else if (outcome.exit_code == 0 &&
           outcome.standard_output.find("are not equivalent !!!") !=
               std::string::npos)
    answer.verdict = referee_verdict::not_equivalent;
  else
    answer.failure = "exit code " + std::to_string(outcome.exit_code) +
                     ", output:\n" + outcome.standard_output + "errors:\n" +
                     outcome.standard_error;
  // covered_states is read from the .rst file whatever the verdict was, and it stays -1 when no
  // COVERING line matches.
  static const std::regex covering(" COVERING ([0-9]+) REAL STATES:");
  const std::string result =
      read_file(folder + "/" + first + "_" + second + ".rst");
  std::smatch match;
  if (std::regex_search(result, match, covering))
    answer.covered_states = std::stol(match[1]);
  return answer;
}
