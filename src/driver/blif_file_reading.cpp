// One BLIF file through the reader, with the location line of a syntax
// error caught from standard error, and the automaton of an accepted file
// taken from the reader.
#include "blif_file_reading.h"

#include "error_line_catch.h"

blif_file_reading read_blif_file(class_blif_parser& reader,
                                 const std::string& blif_name,
                                 std::istream& input, std::ostream& log) {
  blif_file_reading reading;
  const error_line_catch where(blif_name + ", line ");
  reader.preparse(input, blif_name);  // read once: pipes and FIFOs work
  reader.lexer->yyrestart(&input);
  const int status = reader.parse(log, 1);
  if (status == blif_accepted) {
    // An accepted parse built its automaton at .end, so this is the file's.
    reading.automaton = reader.take_automaton();
    reading.inputs = reader.input_names;
  } else {
    reading.refused = status == blif_refused;
    reading.location = where.caught();
  }
  return reading;
}
