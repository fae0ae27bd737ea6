// The driver of orvane: the program's entry point and everything it shows.
//
//   command_line.h     what the arguments ask for, the help, version and
//                      usage texts, the file names of a run
//   run_start.h        the progress line, the streams of a run and their
//                      checks, the common end of a run
//   equivalence_run.h  reads both files, checks the product, gives the verdict
//   message_window.h   the short and the big message window (FLTK), with
//                      their fallback to standard error without a display
//   message_save.h     the "save" action of the big window
//   display_check.h    opens the X display for FLTK, when there is one
//   string_helpers.h   Stoa, my_before, my_after, next_record, message lines
//   pause.h            orvane::usleep, the program's own pause
//
// main.cpp decides on the first argument: help and version go to the short
// window (exit 0), a usage error to the big window (exit 1), and two
// arguments start a run, which ends the process itself.
#pragma once

#include "command_line.h"
#include "display_check.h"
#include "equivalence_run.h"
#include "message_save.h"
#include "message_window.h"
#include "pause.h"
#include "run_start.h"
#include "string_helpers.h"
