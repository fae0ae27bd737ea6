// The one place where the options of the command line become the settings
// of the parts that own them. The reader and the waveform take the one
// setting they share (registers without an initial value at 0) straight from
// command_options.
#pragma once

#include "command_options.h"
#include "explore_parameters.h"

// The exploration's settings: its defaults, changed where an option asks.
explore_parameters exploration_settings(const command_options& options);
