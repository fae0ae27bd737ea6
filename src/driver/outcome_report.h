// What main says of a run's outcome: the verdict on standard output, the
// errors on standard error or in the big message window, and the exit code.
#pragma once

#include "driver/command_line.h"
#include "driver/run_outcome.h"

#include <string>

// Texts on standard error for the files a run cannot open or write, and
// for a run that exhausted memory.
std::string input_open_failure_text(const std::string& blif_name);
std::string log_open_failure_text(const std::string& log_name);
std::string log_write_failure_text(const std::string& log_name);
std::string result_write_failure_text(const std::string& result_name);
std::string out_of_memory_text();
// The line after a reader's error in the BLIF that yosys wrote of a
// Verilog file: the line numbers are that file's.
std::string translated_lines_text(const std::string& verilog_name);
// Text on standard error when standard output could not be written to the
// end (a full disk).
std::string standard_output_failure_text();

// Shows what the outcome says and returns the exit code: 0 for a verdict
// whose files were all written, 2 for a scanner that could not go on, 1
// otherwise.
int report_outcome(const run_outcome& outcome, const run_file_names& names);
