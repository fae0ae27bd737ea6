// One BLIF file read as the equivalence run reads each of its two: the
// pre-parse of the whole stream, the scanner restarted, the parse with its
// trace to the log. The run and the reader's fuzz target share it, so that
// both read exactly alike.
#pragma once

#include "blif/class_blif_parser.h"

#include <istream>
#include <memory>
#include <ostream>
#include <set>
#include <string>

// What reading one file came to, with the automaton the reader built for
// it, which belongs to whoever holds this.
struct blif_file_reading {
  std::unique_ptr<b_automaton>
      automaton;         // null when the file was not accepted
  bool refused = false;  // the reader refused it, its reason already said
  // The reader's line naming the file, the line and the construct of a
  // syntax error, or the line of a refusal ("one.blif, line 4: ..."); empty
  // when it said none.
  std::string location;
  // The names of the file's .inputs lines, when it was accepted.
  std::set<std::string> inputs;
};

// Reads `input`, named blif_name in messages, with `reader`, whose lexer
// must be set, and takes the automaton of an accepted file from it; the
// rest of what the reader built (the declaration, the initial values, the
// automaton of a file not accepted) stays with the reader, which releases
// it with its next file or with itself. A scanner that cannot go on throws
// blif_scanner_failure; a circuit of more signals than a forest holds,
// forest_capacity_exceeded.
blif_file_reading read_blif_file(class_blif_parser& reader,
                                 const std::string& blif_name,
                                 std::istream& input, std::ostream& log);
