// What the generated grammar calls outside itself: the scanner of the
// current reader, the error report, and the trace of its reductions.
#include <iostream>

#include "blif_tokens.h"
#include "class_blif_parser.h"

int bliflex(BLIFSTYPE* /*value*/) { return pblif_parser->lexer->yylex(); }

void bliferror(const char* message) { std::cerr << message << std::endl; }

void blif_debuger_law(int group, int alternative, const std::string& message,
                      int debug, std::ostream& stream) {
  if (debug != 1) return;
  stream << group;
  if (alternative != 1) stream << ',' << alternative;
  stream << " --> " << message << std::endl;
}
