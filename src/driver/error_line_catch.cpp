// The pass-through buffer behind error_line_catch. It holds no put area, so
// every character goes on to standard error's own buffer at once, in the
// order written.
#include "error_line_catch.h"

#include <iostream>

error_line_catch::error_line_catch(std::string prefix) {
  tee_.prefix = std::move(prefix);
  tee_.passed_to = std::cerr.rdbuf(&tee_);
}

error_line_catch::~error_line_catch() { std::cerr.rdbuf(tee_.passed_to); }

void error_line_catch::tee::take(char c) {
  if (c != '\n') {
    line += c;
    return;
  }
  if (line.compare(0, prefix.size(), prefix) == 0) caught = line;
  line.clear();
}

error_line_catch::tee::int_type error_line_catch::tee::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return traits_type::not_eof(c);
  take(traits_type::to_char_type(c));
  return passed_to->sputc(traits_type::to_char_type(c));
}

std::streamsize error_line_catch::tee::xsputn(const char* text,
                                              std::streamsize count) {
  for (std::streamsize k = 0; k < count; ++k) take(text[k]);
  return passed_to->sputn(text, count);
}

int error_line_catch::tee::sync() { return passed_to->pubsync(); }
