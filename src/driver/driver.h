// The driver of orvane: the program's entry point and everything it shows.
//
//   command_line.h     what the arguments ask for, the help, version and
//                      usage texts, the file names of a run
//   command_options.h  the options before the names, read into the
//                      settings of the parts they set
//   option_table.h     the table of options: parsing, ranges, help, defaults
//   equivalence_run.h  run_equivalence: opens, turns Verilog inputs into
//                      BLIF (src/verilog/), reads, checks, writes the
//                      files, and returns a run_outcome (run_outcome.h)
//   outcome_report.h   what main says of an outcome, and its exit code
//   blif_file_reading.h one BLIF file read as the run reads it
//   run_signals.h      SIGINT and SIGTERM: a run that stops cleanly
//   message_window.h   the short and the big message window (FLTK), with
//                      their fallback to standard error without a display
//   message_save.h     the "save" action of the big window
//   display_check.h    opens the X display for FLTK, when there is one
//   string_helpers.h   Stoa, my_before, my_after, next_record, message lines
//   pause.h            orvane::usleep, the program's own pause
//
// main.cpp decides on the first argument: help and version go to the short
// window (exit 0), a usage error to the big window (exit 1), and two names
// start a run; main reports its outcome and is the only place that ends the
// process.
#pragma once

#include "driver/blif_file_reading.h"
#include "driver/command_line.h"
#include "driver/command_options.h"
#include "driver/display_check.h"
#include "driver/equivalence_run.h"
#include "driver/message_save.h"
#include "driver/message_window.h"
#include "driver/option_table.h"
#include "driver/outcome_report.h"
#include "driver/pause.h"
#include "driver/run_outcome.h"
#include "driver/run_signals.h"
#include "driver/string_helpers.h"
