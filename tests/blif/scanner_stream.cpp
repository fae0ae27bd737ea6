// The token stream of a BLIF text, for the scanner tests.
#include "scanner_stream.h"

#include "blif/blif_tokens.h"

namespace {

// Only identifiers carry their matched text. A code outside this table shows as "?" and its
// number, so an unexpected token still makes a comparison fail visibly.
std::string shown(int token, const std::string& text) {
  switch (token) {
    case TOKEN_NL: return "NL";
    case TOKEN_model: return ".model";
    case TOKEN_inputs: return ".inputs";
    case TOKEN_outputs: return ".outputs";
    case TOKEN_latch: return ".latch";
    case TOKEN_names: return ".names";
    case TOKEN_end: return ".end";
    case TOKEN_ZERO: return "0";
    case TOKEN_ONE: return "1";
    case TOKEN_indif: return "-";
    case TOKEN_ident: return "id(" + text + ")";
    default: return "?" + std::to_string(token);
  }
}

std::string visible(const std::string& echoed) {
  std::string out;
  for (char c : echoed)
    out += c == '\r' ? std::string("\\r") : std::string(1, c);
  return out;
}

}  // namespace

// Log growth is measured from the log's size on entry, so echoes from earlier scanning with the
// same lexer are not reported again. After each yylex, new log text is added before that token.
// This also happens on token 0, so an echo made while reaching the end of input still appears.
std::string scanned(blifFlexLexer& lexer, std::ostringstream& log) {
  std::string stream;
  std::size_t logged = log.str().size();
  auto add = [&stream](const std::string& item) {
    if (!stream.empty()) stream += ' ';
    stream += item;
  };
  for (;;) {
    const int token = lexer.yylex();
    const std::string log_now = log.str();
    if (log_now.size() > logged)
      add("echo(" + visible(log_now.substr(logged)) + ")");
    logged = log_now.size();
    if (token == 0) return stream;
    add(shown(token, lexer.YYText()));
  }
}

std::string scanned(const std::string& text) {
  std::istringstream input(text);
  std::ostringstream log;
  blifFlexLexer lexer(input, log);
  return scanned(lexer, log);
}
