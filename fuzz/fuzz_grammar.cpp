// Fuzz target: one BLIF file read as the equivalence run reads each of its
// files (blif_file_reading.h): pre-parse, grammar, cover conversion, up to
// its automaton. A refusal, a syntax error, a scanner failure and a circuit
// too large for a forest are answers, not findings.
#include "blif/blif.h"
#include "driver/blif_file_reading.h"
#include "expressions/expressions.h"
#include "fuzz_support.h"

#include <memory>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = fuzz_scratch_file("grammar", data, size);
  fuzz_quiet_streams quiet;
  std::ifstream input(name);
  std::ostringstream log;

  lex_blif_newline_mode = 0;
  class_blif_parser reader;
  const auto lexer = std::make_unique<blifFlexLexer>(&input, &log);
  reader.lexer = lexer.get();
  try {
    read_blif_file(reader, name, input, log);
  } catch (const blif_scanner_failure&) {
  } catch (const forest_capacity_exceeded&) {
  }
  return 0;
}
