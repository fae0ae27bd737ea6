// What the generated grammar calls outside itself: the scanner of the
// current reader, the error report, and the trace of its reductions. A
// run asked to stop (run_interruption.h) stops at the next token: the
// scanner then hands the grammar its error token, which it takes without a
// message, and the grammar gives up, releasing what its stack holds; the
// reader's caller then sees the request.
#include "blif/blif_tokens.h"
#include "blif/class_blif_parser.h"
#include "run/run_interruption.h"

#include <algorithm>
#include <charconv>
#include <string_view>

int bliflex(BLIFSTYPE* /*value*/) {
  if (interruption_signal() != 0) return BLIFerror;
  return pblif_parser->lexer->yylex();
}

void bliferror(const char* message) {
  pblif_parser->report(diagnostic::kind::error, 0, message);
}

void blif_debuger_law(int group, int alternative, std::string_view message,
                      int debug, std::ostream& stream) {
  if (debug != 1) return;
  // The log of a large file has a line per reduction, close to a million:
  // each line is laid out here and handed to the stream in one write. No
  // flush per line: the log is a file, closed (and so flushed) when the run
  // ends, also when a signal unwinds it.
  char head[32];
  char* end = std::to_chars(head, head + 12, group).ptr;
  if (alternative != 1) {
    *end++ = ',';
    end = std::to_chars(end, end + 12, alternative).ptr;
  }
  static constexpr std::string_view arrow = " --> ";
  end = std::copy(arrow.begin(), arrow.end(), end);
  const std::size_t head_length = static_cast<std::size_t>(end - head);
  char line[256];
  if (head_length + message.size() + 1 <= sizeof line) {
    std::copy(head, end, line);
    char* tail = std::copy(message.begin(), message.end(), line + head_length);
    *tail++ = '\n';
    stream.write(line, tail - line);
    return;
  }
  stream.write(head, static_cast<std::streamsize>(head_length));
  stream.write(message.data(), static_cast<std::streamsize>(message.size()));
  stream.put('\n');
}
