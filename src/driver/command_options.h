// The options of a run, as the command line gives them:
//
//   orvane [OPTIONS] NAME1 NAME2
//
// Options come before the two names and start with "--"; "--" alone ends
// them (for a file whose name starts with "--"). Each option sets a field of
// the settings of the part that owns it, which start at that part's
// defaults; option_table.h says which option sets which field.
#pragma once

#include "explore/explore_parameters.h"
#include "prove/prove.h"

#include <string>
#include <vector>

struct command_options {
  explore_parameters exploration;  // the exploration and its result file
  prove_parameters prover;         // what decides past the exploration's limit
  // The values the files leave open (registers without an initial value,
  // signals never driven) are free, each checked, instead of 0 (the reader
  // and the waveform).
  bool free_values = false;
  // The top module of a Verilog file (--top); empty: its only top module.
  std::string top_module;
  // Verbose messages (messages.h): the search taken and why, and the
  // engines' progress in words where no terminal line shows it.
  bool verbose = false;
  // Certificates of the verdict beside the result file (certify.h).
  bool certificate = false;
};

// What reading the options found: the options, the index of the first
// argument after them, or the problem that makes them a usage error.
struct options_reading {
  command_options options;
  int first_name = 0;   // index in argv of the first name
  std::string problem;  // empty when the options are well formed
};

struct option_row;

// Reads the options from argv[first] on, up to the first argument that does
// not start with "--" (or past a lone "--"), as the rows of `table` say.
// reference_search is the value of ORVANE_REFERENCE_SEARCH (null when
// unset); "1" forces the reference search.
options_reading read_options(int argc, const char* const* argv, int first,
                             const char* reference_search,
                             const std::vector<option_row>& table);

// An argument naming a circuit, without its ".blif" extension when it has
// one ("a.blif" and "a" both name a.blif); a Verilog file (".v", ".sv")
// keeps its extension.
std::string circuit_name(const std::string& argument);
