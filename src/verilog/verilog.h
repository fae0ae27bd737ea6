// Verilog through yosys to BLIF: how orvane reads an argument that ends in
// ".v" or ".sv". yosys runs one script on the file (yosys_script.h) in a
// private folder of the run (private_folder.h), as a process started with
// an argument vector, never through a shell (yosys_process.h); what the
// script leaves in the folder says which top module it took and whether
// asynchronous cells had to be made synchronous, and yosys's own message
// says why it failed (verilog_to_blif.h). This folder depends on no other
// part of orvane; the driver reads the BLIF it writes like any other.
//
//   verilog_names.h    which arguments are Verilog, the stem of their run
//                      files, file names as a yosys script may hold them
//   yosys_script.h     the one script, and the folder's file names
//   private_folder.h   the run's private folder (mode 0700), removed at the
//                      end, also by a second signal (async-signal-safe)
//   yosys_process.h    yosys started without a shell, its output caught,
//                      stopped when the run is asked to stop
//   verilog_to_blif.h  one Verilog file to one BLIF file, or one line saying
//                      why not
#pragma once

#include "verilog/private_folder.h"
#include "verilog/verilog_names.h"
#include "verilog/verilog_to_blif.h"
#include "verilog/yosys_process.h"
#include "verilog/yosys_script.h"
