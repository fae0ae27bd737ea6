// The command line of orvane: what the arguments ask for, the texts of the
// help, version and usage messages, and the file names a run derives from
// its two arguments.
#pragma once

#include "driver/command_options.h"

#include <string>

// The version of the program, shown by "orvane -v" and in the help text.
extern const char* const orvane_version;

enum class command_kind { usage_error, help, version, equivalence_run };

// What the command line asks for. For a run, the options and the two
// circuit arguments as given; for a usage error caused by the options,
// what is wrong with them (empty when names are missing).
struct command_request {
  command_kind kind = command_kind::usage_error;
  command_options options;
  std::string name1;
  std::string name2;
  std::string problem;
};

// Decided on the first argument: "-h"/"--help" and "-v"/"--version" win
// whatever follows. Otherwise the options are read, then two names are
// needed; further arguments are ignored, unless they look like options.
// reference_search is the value of ORVANE_REFERENCE_SEARCH (null when unset).
command_request read_command_line(int argc, const char* const* argv,
                                  const char* reference_search);

// The usage error when names are missing, and when the options are wrong
// (problem says how).
std::string usage_text();
std::string option_error_text(const std::string& problem);
std::string help_text();
std::string version_text();

// The files of one run, derived from its two circuit arguments.
struct run_file_names {
  // name1.blif, or the Verilog file as named (name1.v): the file the first
  // circuit comes from, as messages name it.
  std::string first_blif;
  std::string second_blif;  // name2.blif, or name2.v
  std::string log;          // name1_name2.log
  std::string result;       // name1_name2.rst
};

// An argument ending in ".v" or ".sv" names a Verilog file, read through
// yosys; any other names a BLIF file, with or without its ".blif". The log
// and result files are named name1 + "_" + name2 with ".log" and ".rst",
// each name without its ".blif", ".v" or ".sv", where only the last folder
// component of name2 is used, so that both land beside the first input
// (dir1/a and dir2/b give dir1/a_b.log) instead of in a folder that does
// not exist.
run_file_names derive_file_names(const std::string& argument1,
                                 const std::string& argument2);
