// The one script orvane runs on a Verilog file, for a file `first.v` read
// into the private folder P under the slot name "first":
//
//   read_verilog "first.v"                       (-sv for a .sv file)
//   tee -q -o P/first.tops ls * t:* %M %d        (the top candidates)
//   hierarchy -check -top TOP                    (-auto-top without --top)
//   proc
//   flatten
//   memory
//   tee -q -o P/first.async select -list ASYNC   (the asynchronous cells)
//   async2sync
//   techmap
//   opt_clean
//   dffunmap
//   write_blif P/first.blif
//
// `ls * t:* %M %d` lists the modules that no cell instantiates: the top
// candidates. Without --top, a file with one candidate takes it
// (`-auto-top` picks the root of the hierarchy); with several, the run
// refuses the file, whatever yosys chose. ASYNC selects, after proc has
// recognised asynchronous resets and flatten has brought every cell to the
// top, the cells async2sync changes: flip-flops with an asynchronous reset,
// set or load, and latches (their coarse and their gate types). Listing
// them before async2sync, rather than comparing its result, says exactly
// what it changed and costs nothing when the list is empty. memory turns
// arrays into flip-flops and logic, techmap turns the word-level cells into
// gates that BLIF tables hold, opt_clean drops the wires nothing reads, and
// dffunmap writes every flip-flop as a plain .latch with its Verilog
// initial value.
#pragma once

#include <string>

// The folder files of one slot ("first" or "second").
struct yosys_files {
  std::string script;        // P/slot.ys
  std::string output;        // P/slot.out: what yosys printed
  std::string tops;          // P/slot.tops: `ls` of the top candidates
  std::string asynchronous;  // P/slot.async: the asynchronous cells
  std::string blif;          // P/slot.blif
};

yosys_files slot_files(const std::string& folder, const std::string& slot);

// The script for `source` (a name yosys_file_name_problem accepts) and
// `top` (empty: -auto-top; else a name yosys_module_name_usable accepts).
std::string yosys_script(const std::string& source, const std::string& top,
                         const yosys_files& files);

// The selection of ASYNC above.
extern const char* const asynchronous_cells_selection;
