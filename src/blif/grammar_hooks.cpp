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

namespace {

// What ostream::write does, without its sentry, which costs more than the
// copy of a short line: the bytes go to the stream's buffer (the one the
// scanner's copies go to, so the order holds), and a short write marks the
// stream bad. Nothing is written to a stream already failed.
void put_bytes(std::ostream& stream, const char* bytes, std::size_t count) {
  if (!stream.good()) {
    stream.setstate(std::ios::failbit);
    return;
  }
  const auto wanted = static_cast<std::streamsize>(count);
  if (stream.rdbuf()->sputn(bytes, wanted) != wanted)
    stream.setstate(std::ios::badbit);
}

}  // namespace

void blif_debuger_law(int group, int alternative, std::string_view message,
                      int debug, std::ostream& stream) {
  if (debug != 1) return;
  // The log of a large file has a line per reduction, close to a million:
  // each line is laid out here and handed to the stream's buffer at once.
  // No flush per line: the log is a file, closed (and so flushed) when the
  // run ends, also when a signal unwinds it.
  char line[256];
  char* end = std::to_chars(line, line + 12, group).ptr;
  if (alternative != 1) {
    *end++ = ',';
    end = std::to_chars(end, end + 12, alternative).ptr;
  }
  static constexpr std::string_view arrow = " --> ";
  end = std::copy(arrow.begin(), arrow.end(), end);
  const std::size_t head = static_cast<std::size_t>(end - line);
  if (head + message.size() + 1 <= sizeof line) {
    end = std::copy(message.begin(), message.end(), end);
    *end++ = '\n';
    put_bytes(stream, line, static_cast<std::size_t>(end - line));
    return;
  }
  put_bytes(stream, line, head);
  put_bytes(stream, message.data(), message.size());
  put_bytes(stream, "\n", 1);
}
