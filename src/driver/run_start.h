// The start of an equivalence run: the progress line, the three streams of
// the run and the checks that they opened, before the run takes over.
#pragma once

#include "command_line.h"

#include <fstream>
#include <string>

// Texts on standard error for the files a run cannot open.
std::string input_open_failure_text(const std::string& blif_name);
std::string log_open_failure_text(const std::string& log_name);

// Writes "parsing of name1.blif and name2.blif", opens both inputs and the
// log (in that order, so the log exists even when an input is missing) and
// hands them to the equivalence run. A file that cannot be opened is named
// on standard error and ends the process with exit code 1. Never returns.
[[noreturn]] void start_equivalence_run(const run_file_names& names);

// Flushes standard output, closes the log and ends the process with
// exit_code. Every end of a run goes through here, so that the log holds
// everything written to it.
[[noreturn]] void end_run(std::ofstream& log, int exit_code);
