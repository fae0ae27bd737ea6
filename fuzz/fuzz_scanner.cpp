// Fuzz target: the BLIF scanner and the pre-parse's word reader on one text.
// Both must end on any bytes; the scanner's internal failures end the input
// through the exit hook.
#include "blif.h"
#include "exit_hook.h"
#include "fuzz_support.h"
#include "preparse_words.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz_quiet_streams quiet;

  fuzz_run_trapping_exit([&] {
    std::istringstream input(text);
    std::ostringstream echo;
    lex_blif_newline_mode = 0;
    blifFlexLexer* lexer = new blifFlexLexer(&input, &echo);
    // Every token consumes at least one byte, so more tokens than bytes
    // means the scanner loops.
    size_t tokens = 0;
    while (lexer->yylex() != 0)
      if (++tokens > size + 1)
        __builtin_trap();
    delete lexer;
  });

  preparse_word_reader words(text);
  std::string word;
  size_t count = 0;
  while (words.read(word))
    if (++count > size + 1)
      __builtin_trap();
  return 0;
}
