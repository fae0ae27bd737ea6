// A BLIF input read once, as a stream, into memory: both passes of the
// reader work on this one copy, so that a pipe or a FIFO reads as a file
// does. Reading stops at the first NUL byte, which no BLIF text holds, so
// that an endless stream of them (/dev/zero) cannot fill the memory.
#pragma once

#include <istream>
#include <string>

struct input_text {
  std::string text;  // the bytes before the first NUL byte, or all of them
  int nul_line = 0;  // the line of the first NUL byte, 0 when there is none
};

input_text read_input_text(std::istream& input);
