// The one place where the options of the command line reach the parts that
// own the settings: the exploration (work limit, path bound, reference
// search, showing the search taken), the reader and the waveform (registers
// without an initial value at 0).
#pragma once

#include "command_options.h"

// Hands the options on to the settings of the run. Called once, before the
// first file is read.
void pass_options_on(const command_options& options);
