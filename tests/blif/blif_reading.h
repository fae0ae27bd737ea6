// Test helpers: a BLIF text or file read the way a run reads it (pre-parse,
// scanner restarted on the file, parse with the trace on), with what went to
// the log and to standard error.
#ifndef ORVANE_TESTS_BLIF_BLIF_READING_H
#define ORVANE_TESTS_BLIF_BLIF_READING_H

#include <sstream>
#include <string>

#include "class_blif_parser.h"

struct blif_reading {
  int status;           // what parse returned
  std::string log;      // trace and echoed characters
  std::string errors;   // standard error during the pre-parse and the parse
  // Kept for inspection, never released, with the streams its scanner and
  // its log point to: the reader can go on reading after the call.
  class_blif_parser* reader;
  std::ostringstream* log_stream;
};

// Writes `text` into a file of the test's temporary folder; returns its path.
std::string write_blif_file(const std::string& text);

// Reads the file at `path` with a new reader and scanner.
blif_reading read_blif_file(const std::string& path);

// Writes `text` to a file and reads it.
blif_reading read_blif_text(const std::string& text);

// The folder of published benchmarks, shared/blif/<suite>, or "" when it is
// not there.
std::string benchmark_folder(const std::string& suite);

#endif
