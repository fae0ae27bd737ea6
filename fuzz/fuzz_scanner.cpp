// Fuzz target: the BLIF scanner and the pre-parse's word reader on one text.
// Both must end on any bytes; a scanner failure is an answer, not a finding.
#include "blif/blif.h"
#include "blif/preparse_words.h"
#include "fuzz_support.h"

#include <memory>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz_quiet_streams quiet;

  {
    std::istringstream input(text);
    std::ostringstream echo;
    lex_blif_newline_mode = 0;
    const auto lexer = std::make_unique<blifFlexLexer>(&input, &echo);
    // Every token consumes at least one byte, so more tokens than bytes
    // means the scanner loops.
    size_t tokens = 0;
    try {
      while (lexer->yylex() != 0)
        if (++tokens > size + 1) __builtin_trap();
    } catch (const blif_scanner_failure&) {
    }
  }

  preparse_word_reader words(text);
  std::string word;
  size_t count = 0;
  while (words.read(word))
    if (++count > size + 1) __builtin_trap();
  return 0;
}
