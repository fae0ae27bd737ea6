// Fuzz target: one BLIF file through the pre-parse, the grammar and the
// cover conversion, up to its automaton. The process-ending answers to a
// failed pre-parse or a malformed cover end the input through the exit hook.
#include "blif.h"
#include "exit_hook.h"
#include "fuzz_support.h"

#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string name = fuzz_scratch_file("grammar", data, size);
  fuzz_quiet_streams quiet;
  std::ifstream input(name);
  std::ostringstream log;

  fuzz_run_trapping_exit([&] {
    lex_blif_newline_mode = 0;
    class_blif_parser* reader = new class_blif_parser();
    reader->lexer = new blifFlexLexer(&input, &log);
    reader->preparse(name);
    reader->lexer->yyrestart(&input);
    reader->parse(log, 1);
    delete reader->lexer;
    delete reader;
  });
  return 0;
}
