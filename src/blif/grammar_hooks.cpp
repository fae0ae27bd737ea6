// What the generated grammar calls outside itself: the scanner of the
// current reader, the error report, and the trace of its reductions. A
// run asked to stop (run_interruption.h) stops at the next token: the
// scanner then hands the grammar its error token, which it takes without a
// message, and the grammar gives up, releasing what its stack holds; the
// reader's caller then sees the request.
#include "blif/blif_tokens.h"
#include "blif/class_blif_parser.h"
#include "run/run_interruption.h"

int bliflex(BLIFSTYPE* /*value*/) {
  if (interruption_signal() != 0) return BLIFerror;
  return pblif_parser->lexer->yylex();
}

void bliferror(const char* message) {
  pblif_parser->report(diagnostic::kind::error, 0, message);
}

void blif_debuger_law(int group, int alternative, const std::string& message,
                      int debug, std::ostream& stream) {
  if (debug != 1) return;
  stream << group;
  if (alternative != 1) stream << ',' << alternative;
  // No flush per line: the log is a file, closed (and so flushed) when
  // the run ends, also when a signal unwinds it.
  stream << " --> " << message << '\n';
}
