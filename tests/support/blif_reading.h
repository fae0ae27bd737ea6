// The tests' BLIF reader: a text or a file read the way a run reads it
// (pre-parse, then the parse with the trace on, the scanner writing what it
// echoes to the same log), with what went to the log and to standard error.
//
// A reading owns its reader, the reader's scanner and the log they write
// to, and releases them with itself; they sit on the heap, so a reading
// returned or moved keeps them where the scanner points, and the reader can
// go on reading through it (read_next_file). What the reader builds (the
// declaration, the automaton) stays with the reader, and so goes with the
// reading, unless a test takes it (take_automaton).
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "blif/class_blif_parser.h"

struct blif_reading {
  int status = 0;      // what the last parse returned
  std::string log;     // trace and echoed characters of the last file read
  std::string errors;  // standard error during its pre-parse and its parse

  // Declared in this order so that the reader goes first, then its scanner,
  // then the log the scanner writes to.
  std::unique_ptr<std::ostringstream> log_stream;
  std::unique_ptr<blifFlexLexer> lexer;
  std::unique_ptr<class_blif_parser> reader;
};

// Writes `text` into a file of the test's temporary folder; returns its path.
std::string write_blif_file(const std::string& text);
// The whole text of the file at `path` ("" when it cannot be read).
std::string file_text(const std::string& path);

// Reads the file at `path` with a new reader and scanner; the values the
// file leaves open are 0, or free when `free_open_values` (as with the
// run's --free).
blif_reading read_blif_file(const std::string& path,
                            bool free_open_values = false);

// Writes `text` to a file and reads it.
blif_reading read_blif_text(const std::string& text,
                            bool free_open_values = false);

// Reads the file at `path` with the reading's reader and scanner, as a run
// reads its second file: status, log and errors become this file's.
int read_next_file(blif_reading& reading, const std::string& path);

// The folder of published benchmarks, shared/blif/<suite>, or "" when it is
// not there.
std::string benchmark_folder(const std::string& suite);
