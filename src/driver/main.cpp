// Entry point of orvane: decides what the command line asks for, runs the
// equivalence run and turns what it returns into messages and an exit code.
// Only here does the program end.
#include "driver/command_line.h"
#include "driver/equivalence_run.h"
#include "driver/message_window.h"
#include "driver/outcome_report.h"
#include "driver/run_signals.h"
#include "run/run_interruption.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int message_width = 80;

// Whether everything written to standard output reached it: a verdict lost
// on a full disk must not pass for a success.
bool standard_output_written() {
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  return flushed && !std::cout.fail() && std::ferror(stdout) == 0;
}

int run(const command_request& request) {
  const run_file_names names = derive_file_names(request.name1, request.name2);
  std::cout << "parsing of " << names.first_blif << " and " << names.second_blif
            << std::endl;
  stop_run_on_signals();
  run_outcome outcome = run_equivalence(names, request.options);
  // A signal that came after the run last looked for one still comes before
  // the verdict, which it replaces: nothing is concluded after a signal.
  if (interruption_signal() != 0 && outcome.end != run_end::out_of_memory) {
    outcome.end = run_end::interrupted;
    outcome.signal = interruption_signal();
  }
  return report_outcome(outcome, names);
}

}  // namespace

int main(int argc, char** argv) {
  const command_request request =
      read_command_line(argc, argv, std::getenv("ORVANE_REFERENCE_SEARCH"));
  int exit_code = EXIT_FAILURE;
  switch (request.kind) {
    case command_kind::help:
      fl_show_Smessages(help_text());
      exit_code = EXIT_SUCCESS;
      break;
    case command_kind::version:
      fl_show_Smessages(version_text());
      exit_code = EXIT_SUCCESS;
      break;
    case command_kind::usage_error:
      fl_show_Sbigmessages(request.problem.empty()
                               ? usage_text()
                               : option_error_text(request.problem),
                           message_width);
      exit_code = EXIT_FAILURE;
      break;
    case command_kind::equivalence_run: exit_code = run(request); break;
  }
  if (!standard_output_written()) {
    std::cerr << standard_output_failure_text() << std::endl;
    exit_code = EXIT_FAILURE;
  }
  // Said last, whenever the signal came: the files are closed by now.
  if (const int signal_number = interruption_signal()) {
    std::cerr << interruption_text(signal_number) << std::endl;
    exit_code = interruption_exit_code(signal_number);
  }
  return exit_code;
}
