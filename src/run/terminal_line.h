// terminal_line: one line of standard error rewritten in place with carriage
// returns, for a user watching a terminal (the exploration's progress, the
// prover's engine and depth). Off a terminal it writes nothing, so files,
// pipes and tests see the same bytes with or without it.
#pragma once

#include <cstddef>
#include <string>

class terminal_line {
public:
  explicit terminal_line(bool terminal);
  ~terminal_line();  // erases the line
  terminal_line(const terminal_line&) = delete;
  terminal_line& operator=(const terminal_line&) = delete;

  // Rewrites the line; blanks cover what a longer earlier text left.
  void show(const std::string& text);
  // Erases the line when one is shown; a later show writes it again.
  void erase();

  bool terminal() const { return terminal_; }
  bool shown() const { return length_ != 0; }

private:
  bool terminal_;
  std::size_t length_ = 0;  // the longest text shown since the last erase
};

// Whether standard error is a terminal.
bool standard_error_is_terminal();
