// The start of an equivalence run: the progress line, the three streams of
// the run and the checks that they opened, before the run takes over.
#pragma once

#include "command_line.h"

#include <fstream>
#include <string>

// Texts on standard error for the files a run cannot open.
std::string input_open_failure_text(const std::string& blif_name);
std::string log_open_failure_text(const std::string& log_name);
// Texts on standard error for an output file that was created but could not
// be written to the end (a full disk), and for a run that exhausted memory.
std::string log_write_failure_text(const std::string& log_name);
std::string result_write_failure_text(const std::string& result_name);
std::string out_of_memory_text();

// Writes "parsing of name1.blif and name2.blif", opens both inputs and the
// log (in that order, so the log exists even when an input is missing) and
// hands them to the equivalence run. A file that cannot be opened is named
// on standard error and ends the process with exit code 1. Never returns.
// The options are handed on (option_wiring.h) before the first file is read.
[[noreturn]] void start_equivalence_run(const run_file_names& names,
                                        const command_options& options);

// Flushes standard output, closes the log and ends the process with
// exit_code. Every end of a run goes through here, so that the log holds
// everything written to it. A log that could not be written to the end is
// named on standard error and the exit code becomes 1.
[[noreturn]] void end_run(std::ofstream& log, int exit_code);

// From here on, an allocation that fails ends the process with one line on
// standard error and exit code 1 (the log and the result file flushed by the
// run's exit handler) instead of an abort.
void stop_run_when_memory_runs_out();
