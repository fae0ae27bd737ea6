// From an outcome to its messages and exit code. Failures to create an
// output file are said before the verdict, failures to write one to the end
// after it, as the run met them.
#include "driver/outcome_report.h"

#include "driver/cycle_names.h"
#include "driver/message_window.h"
#include "driver/waveform_file.h"
#include "verify/verify.h"
#include "verilog/verilog_names.h"

#include <unistd.h>
#include <cstdlib>
#include <iostream>

std::string input_open_failure_text(const std::string& blif_name) {
  return "cannot open input file " + blif_name;
}

std::string log_open_failure_text(const std::string& log_name) {
  return "cannot create log file " + log_name;
}

std::string log_write_failure_text(const std::string& log_name) {
  return "cannot write log file " + log_name;
}

std::string result_write_failure_text(const std::string& result_name) {
  return "cannot write result file " + result_name;
}

std::string out_of_memory_text() {
  return "ERROR! out of memory: the run needs more memory than the system "
         "gives it";
}

std::string translated_lines_text(const std::string& verilog_name) {
  return "(the lines are those of the BLIF that yosys wrote of " +
         verilog_name + ")";
}

std::string standard_output_failure_text() {
  return "cannot write standard output";
}

namespace {

// Width handed to every fl_show_Sbigmessages call in this file.
constexpr int message_width = 80;

// A scanner that cannot go on has always ended the program with code 2.
constexpr int scanner_failure_exit_code = 2;

// Made when the program starts: little may be allocated once memory ran out.
const std::string out_of_memory_line = out_of_memory_text() + "\n";

using file_kind = output_file_failure::file_kind;
using stage = output_file_failure::stage;

// Chooses the text by the file's kind, then by its stage; a certificate file gets the same text at
// either stage.
std::string failure_text(const output_file_failure& failure) {
  switch (failure.kind) {
    case file_kind::log:
      return failure.when == stage::creation
                 ? log_open_failure_text(failure.name)
                 : log_write_failure_text(failure.name);
    case file_kind::result:
      return failure.when == stage::creation
                 ? result_file_failure_text(failure.name)
                 : result_write_failure_text(failure.name);
    case file_kind::waveform:
      return failure.when == stage::creation
                 ? waveform_creation_failure_text(failure.name)
                 : waveform_write_failure_text(failure.name);
    case file_kind::certificate:
      return "cannot write certificate file " + failure.name;
  }
  // Reached only when kind holds none of the four enumerators; the file's name alone is then the
  // text.
  return failure.name;
}

// Prints only the failures of the given stage, one per line, in the order the run recorded them,
// so one call per stage keeps each group in its place around the verdict.
void say_failures(const run_outcome& outcome, stage when) {
  for (const output_file_failure& failure : outcome.file_failures)
    if (failure.when == when) std::cerr << failure_text(failure) << std::endl;
}

// The part of a run's end that is not about output files; returns its exit
// code.
int report_end(const run_outcome& outcome, const run_file_names& names) {
  // Opening shared by the verdicts and the line on unpaired outputs, for instance "File a.blif and
  // file b.blif".
  const std::string pair =
      "File " + names.first_blif + " and file " + names.second_blif;
  switch (outcome.end) {
    case run_end::equivalent:
      std::cout << pair << " are equivalent" << std::endl;
      return EXIT_SUCCESS;
    // A not-equivalent verdict still exits 0 because the run reached its verdict. The window adds
    // the waveform file's name only when one was written, while standard output gets the text
    // without it.
    case run_end::not_equivalent: {
      const std::string text = pair + "\n\n     are not equivalent !!!\n\n" +
                               " open file: " + names.result +
                               " for understanding ...";
      std::cout << text << std::endl;
      fl_show_Sbigmessages(
          outcome.waveform.empty()
              ? text
              : text + "\n\n waveform file: " + outcome.waveform,
          message_width);
      return EXIT_SUCCESS;
    }
    case run_end::input_not_opened:
      std::cerr << input_open_failure_text(outcome.file) << std::endl;
      return EXIT_FAILURE;
    case run_end::log_not_created:
      std::cerr << log_open_failure_text(outcome.file) << std::endl;
      return EXIT_FAILURE;
    case run_end::syntax_error:
      // The location line is added only when the reader gave one, and the note on translated lines
      // only when the input was a Verilog argument.
      fl_show_Sbigmessages(
          "parsing error in file " + outcome.file +
              (outcome.location.empty() ? "" : "\n" + outcome.location) +
              (is_verilog_argument(outcome.file)
                   ? "\n" + translated_lines_text(outcome.file)
                   : ""),
          message_width);
      return EXIT_FAILURE;
    case run_end::input_refused:  // the reader said why on standard error
      if (is_verilog_argument(outcome.file))
        std::cerr << translated_lines_text(outcome.file) << std::endl;
      return EXIT_FAILURE;
    case run_end::verilog_refused:
      std::cerr << outcome.message << std::endl;
      return EXIT_FAILURE;
    case run_end::combinational_cycle:
      std::cerr << "ERROR! combinational cycle in " << names.first_blif
                << " or " << names.second_blif << ", through: "
                << cycle_signals_text(outcome.names, names.first_blif,
                                      names.second_blif)
                << std::endl;
      return EXIT_FAILURE;
    // Each output gets its own indented line in the window; then the verdict that the files differ
    // goes to standard output, with exit code 1.
    case run_end::unpaired_outputs: {
      std::string text =
          "ERROR!\n\n The following outputs list can't be comparated:\n";
      for (const std::string& name : outcome.names) text += "\n   - " + name;
      fl_show_Sbigmessages(text, message_width);
      std::cout << pair << " differ on outputs !" << std::endl;
      return EXIT_FAILURE;
    }
    case run_end::name_clash:
      // One line on standard error for each shared name.
      for (const std::string& name : outcome.names)
        std::cerr << "ERROR! in the product of " << names.first_blif << " and "
                  << names.second_blif << ", two signals are named " << name
                  << std::endl;
      return EXIT_FAILURE;
    // Both break out of the switch and so end with exit code 1 below, saying nothing here.
    case run_end::out_of_memory:  // said by report_outcome
    case run_end::interrupted:    // said by main, as for an interruption after
                                  // the verdict
      break;
    case run_end::scanner_failure:
      std::cerr << outcome.message << std::endl;
      // The only end that returns 2 rather than 0 or 1.
      return scanner_failure_exit_code;
    case run_end::too_many_signals:
      std::cerr << outcome.message << std::endl;
      return EXIT_FAILURE;
  }
  return EXIT_FAILURE;
}

}  // namespace

// An exhausted memory is reported alone and first, with the line built at startup and written by
// write(2), so nothing is allocated; any file failures are then left unsaid.
int report_outcome(const run_outcome& outcome, const run_file_names& names) {
  if (outcome.end == run_end::out_of_memory) {
    // Standard output is flushed first so that its pending lines come out before the error line,
    // which write(2) sends unbuffered.
    std::cout.flush();
    if (::write(STDERR_FILENO, out_of_memory_line.data(),
                out_of_memory_line.size()) < 0) {
      // Nothing more can be said.
    }
    return EXIT_FAILURE;
  }
  say_failures(outcome, stage::creation);
  int exit_code = report_end(outcome, names);
  say_failures(outcome, stage::writing);
  // A file failure only turns a success into 1: an equivalence verdict whose log was not written
  // to the end exits 1, while a scanner failure keeps its 2.
  if (!outcome.file_failures.empty() && exit_code == EXIT_SUCCESS)
    exit_code = EXIT_FAILURE;
  return exit_code;
}
