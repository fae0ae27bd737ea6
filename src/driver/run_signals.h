// SIGINT (Ctrl-C) and SIGTERM (timeout, kill) during a run. The first asks
// the run to stop (run_interruption.h): whatever phase runs (reading, a
// search, an engine of the prover, a SAT call) unwinds at its next poll,
// the progress line is erased, the log and the result file are closed as
// written so far, no verdict is given, and main says so and exits with the
// shell's code for the signal. A second signal ends the process at once, with
// the same line and code, for a run caught where nothing polls.
#pragma once

#include <string>

// Installs the handlers; the run is interruptible from then on. A signal
// that the program was started ignoring stays ignored.
void stop_run_on_signals();

// "run interrupted by SIGINT" (or SIGTERM).
std::string interruption_text(int signal_number);

// 128 + the signal's number: 130 for SIGINT, 143 for SIGTERM.
int interruption_exit_code(int signal_number);
