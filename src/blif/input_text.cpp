// Reading a BLIF input into memory, up to its first NUL byte; a run asked
// to stop (run_interruption.h) stops between two blocks.
#include "blif/input_text.h"

#include "run/run_interruption.h"

#include <algorithm>
#include <vector>

input_text read_input_text(std::istream& input) {
  input_text read;
  std::vector<char> chunk(1 << 16);
  while (input) {
    throw_if_interrupted();
    input.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const std::streamsize count = input.gcount();
    if (count <= 0) break;
    const char* begin = chunk.data();
    const char* end = begin + count;
    const char* nul = std::find(begin, end, '\0');
    read.text.append(begin, nul);
    if (nul != end) {
      read.nul_line = 1 + static_cast<int>(std::count(read.text.begin(),
                                                      read.text.end(), '\n'));
      break;
    }
  }
  return read;
}
