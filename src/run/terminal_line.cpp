// The line rewritten in place: each text starts after a carriage return, and
// erasing writes blanks over the longest text shown.
#include "run/terminal_line.h"

#include <unistd.h>

#include <cstdio>

namespace {

void write_to_standard_error(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

terminal_line::terminal_line(bool terminal) : terminal_(terminal) {}

terminal_line::~terminal_line() { erase(); }

void terminal_line::show(const std::string& text) {
  if (!terminal_) return;
  std::string bytes = "\r" + text;
  if (text.size() < length_) bytes.append(length_ - text.size(), ' ');
  write_to_standard_error(bytes);
  if (text.size() > length_) length_ = text.size();
}

void terminal_line::erase() {
  if (length_ == 0) return;
  write_to_standard_error("\r" + std::string(length_, ' ') + "\r");
  length_ = 0;
}

bool standard_error_is_terminal() { return isatty(STDERR_FILENO) == 1; }
