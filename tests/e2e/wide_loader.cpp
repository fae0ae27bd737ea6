// The BLIF text of a wide loader.
#include "wide_loader.h"

std::string wide_loader(int width, int read) {
  if (read < 0) read = width;
  std::string inputs, latches, registers, row;
  for (int k = 0; k < width; ++k) {
    const std::string n = std::to_string(k);
    inputs += " i" + n;
    latches += ".latch i" + n + " q" + n + " 0\n";
    // Every register loads its own input, but only the first `read` registers feed y; for example,
    // width 3 and read 2 give the row 11 over q0 q1.
    if (k >= read) continue;
    registers += " q" + n;
    row += '1';
  }
  return ".model wide\n.inputs" + inputs + "\n.outputs y\n" + latches +
         ".names" + registers + " y\n" + row + " 1\n.end\n";
}
