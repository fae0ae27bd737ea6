// Where a syntax error stands: the line written after the error message,
// naming the file, the line and the construct found there.
#include <string>

#include "blif/class_blif_parser.h"

namespace {

// What the scanner's last token is, in words.
std::string token_found(const std::string& text) {
  if (text.find('\n') != std::string::npos) return "the end of a line";
  return "\"" + text + "\"";
}

int line_feeds_in(const std::string& text) {
  int count = 0;
  for (const char c : text)
    if (c == '\n') ++count;
  return count;
}

}  // namespace

void class_blif_parser::report_error_location(const std::string& found) {
  // A token that holds line ends (a run of them) stands where it begins.
  const std::string text = lexer->YYText();
  write_error_location(lexer->lineno() - line_feeds_in(text),
                       found.empty() ? "at " + token_found(text) : found);
}

void class_blif_parser::report_latch_field_error(const std::string& field) {
  write_error_location(last_name_line, "at \"" + field + "\"");
}

void class_blif_parser::write_error_location(int scanner_line,
                                             const std::string& found) {
  const unsupported_construct& construct = blif_first_unsupported_construct;
  if (construct.name.empty()) {
    report(diagnostic::kind::location, file_line(scanner_line), found);
    return;
  }
  const std::string name = construct.name == ".start_kiss"
                               ? "a KISS section (.start_kiss)"
                               : construct.name;
  report(diagnostic::kind::location, file_line(construct.line),
         name + " is not supported");
}
