// The equivalence run: reads both BLIF files, builds the product with the
// equivalence observer, checks that its output "equiv" is always 1, and
// returns what it came to. It writes the log, the result file and the
// waveform, and nothing on standard output; the reader and the check write
// their own lines on standard error. Nothing here ends the process.
//
// Used by main (which prints "parsing of ..." first and reports the outcome
// afterwards, outcome_report.h) and by the fuzzer, which runs it in process.
#pragma once

#include "driver/command_line.h"
#include "driver/command_options.h"
#include "driver/run_outcome.h"

// Opens both inputs and the log (in that order, so that the log exists even
// when an input is missing), reads, checks and closes everything. Result and
// waveform files of these names that the run does not write are removed, so
// that no file of an earlier run stands beside this run's log. Memory that
// runs out ends the run with run_end::out_of_memory, the files closed as
// written so far.
run_outcome run_equivalence(const run_file_names& names,
                            const command_options& options);
