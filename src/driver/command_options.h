// The options of a run, as the command line gives them:
//
//   orvane [OPTIONS] NAME1 NAME2
//
// Options come before the two names and start with "--"; "--" alone ends
// them (for a file whose name starts with "--"). Each is the user's request
// only: a value left unset keeps the default of the part that owns it
// (option_wiring.h is the one place where they are handed on).
#pragma once

#include <optional>
#include <string>

struct command_options {
  std::optional<long>
      work_limit;  // --limit N: the exploration's work limit, 0 = none
  std::optional<long>
      path_bound;  // --paths N: most PATH blocks written, 0 = no bound
  bool free_values = false;      // --free: the values a file leaves open are
                                 // free rather than 0
  bool zero_init = false;        // --zero-init: the default, said explicitly
  bool force_reference = false;  // --reference, or ORVANE_REFERENCE_SEARCH=1
  bool show_search =
      false;  // --show-search: the search taken, and why, on standard error
};

// What reading the options found: the options, the index of the first
// argument after them, or the problem that makes them a usage error.
struct options_reading {
  command_options options;
  int first_name = 0;   // index in argv of the first name
  std::string problem;  // empty when the options are well formed
};

// Reads the options from argv[first] on, up to the first argument that does
// not start with "--" (or past a lone "--"). reference_search is the value of
// ORVANE_REFERENCE_SEARCH (null when unset); "1" forces the reference search.
options_reading read_options(int argc, const char* const* argv, int first,
                             const char* reference_search);

// An argument naming a circuit, without its ".blif" extension when it has
// one ("a.blif" and "a" both name a.blif).
std::string circuit_name(const std::string& argument);
