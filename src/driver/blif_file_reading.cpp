// One BLIF file through the reader, with the location line of a syntax
// error taken from the reader's diagnostics, and the automaton of an
// accepted file taken from the reader.
#include "driver/blif_file_reading.h"

blif_file_reading read_blif_file(class_blif_parser& reader,
                                 const std::string& blif_name,
                                 std::istream& input, std::ostream& log) {
  blif_file_reading reading;
  reader.preparse(input, blif_name);  // read once: pipes and FIFOs work
  reader.lexer->yyrestart(&input);
  const int status = reader.parse(log, 1);
  if (status == blif_accepted) {
    // An accepted parse built its automaton at .end, so this is the file's.
    reading.automaton = reader.take_automaton();
    reading.inputs = reader.input_names;
  } else {
    reading.refused = status == blif_refused;
    // The last line that names a place of the file: a syntax error's, or
    // the refusal's.
    for (const diagnostic& said : reader.diagnostics)
      if (said.line != 0 && (said.what == diagnostic::kind::location ||
                             said.what == diagnostic::kind::error))
        reading.location = said.text;
  }
  return reading;
}
