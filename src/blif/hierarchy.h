// Hierarchy and the cells yosys writes, flattened into one model before the
// two passes read a file.
//
// A file may hold several models: the first is the top, and `.subckt MODEL
// formal=actual ...` of a model of the same file is replaced by the
// model's lines, recursively. An instance's own signals take internal
// names, "<name>#<model><k>" for the k-th instance made, which no BLIF name
// can hold; its inputs and outputs are the actual signals it is connected
// to. yosys's flip-flop cells become the lines that stand for them
// (yosys_cells.h). `.conn A B` is a buffer from A to B; every other line
// is kept as it is.
//
// Internal names are written with a NUL byte where '#' stands: a NUL byte
// is a name byte to both passes, and no input holds one (the reader refuses
// it), so the passes turn it back into '#'.
//
// A file without .subckt, .conn or a second model is left as it is.
#pragma once

#include <string>
#include <vector>

struct flattened_text {
  bool changed = false;    // false: the file was left as it is
  std::string text;        // the one model, when changed
  std::vector<int> lines;  // lines[i]: the file's line of the text's line i + 1
  std::string error;       // a refusal; empty when none
  int error_line = 0;      // the file's line of the refusal
  bool yosys_cells = false;  // a yosys flip-flop cell became a register
};

flattened_text flatten_hierarchy(const std::string& text);

// The byte that stands for '#' in internal names of a flattened text.
constexpr char internal_name_mark = '\0';
