// One BLIF file through the reader, with the location line of a syntax
// error caught from standard error, and what the reader built taken from it.
#include "blif_file_reading.h"

#include "error_line_catch.h"

namespace {

// The reader keeps no hold on what it built: each file's declaration,
// initial values and automaton pass to the reading.
void take_built(class_blif_parser& reader, blif_file_reading& reading) {
  reading.automaton.reset(reader.automaton);
  reading.declaration.reset(reader.declaration);
  reading.initial_values.reset(reader.initial_values);
  reader.automaton = nullptr;
  reader.declaration = nullptr;
  reader.initial_values = nullptr;
}

}  // namespace

blif_file_reading read_blif_file(class_blif_parser& reader,
                                 const std::string& blif_name,
                                 std::istream& input, std::ostream& log) {
  blif_file_reading reading;
  reader.automaton = nullptr;
  reader.declaration = nullptr;
  reader.initial_values = nullptr;
  const error_line_catch where(blif_name + ", line ");
  int status = blif_syntax_error;
  try {
    reader.preparse(input, blif_name);  // read once: pipes and FIFOs work
    reader.lexer->yyrestart(&input);
    status = reader.parse(log, 1);
  } catch (...) {
    take_built(reader, reading);
    throw;
  }
  take_built(reader, reading);
  if (status != blif_accepted) {
    reading.automaton.reset();
    reading.refused = status == blif_refused;
    reading.location = where.caught();
  }
  return reading;
}
