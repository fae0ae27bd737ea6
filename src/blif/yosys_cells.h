// yosys's flip-flop cells, as `write_blif` writes them when `dffunmap` was
// not run (`.subckt $_SDFFE_PP0P_ C=.. D=.. E=.. Q=.. R=..`), turned into
// the plain lines that stand for them: a register of the one clock without
// an initial value, its enable and synchronous reset a table in front of
// it, "<Q>#d", with the cell's polarities. $_FF_, $_DFF_[NP]_,
// $_DFFE_[NP][NP]_, $_SDFF_[NP][NP][01]_, $_SDFFE_[NP][NP][01][NP]_ and
// $_SDFFCE_[NP][NP][01][NP]_ are read; asynchronous and level-sensitive
// cells are refused, naming the yosys pass that makes them synchronous.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct yosys_cell_lines {
  bool is_cell = false;  // false: the type is no yosys flip-flop cell
  std::string error;     // a refused cell; empty when it is read
  std::vector<std::vector<std::string>> lines;  // the words of each line
};

// The lines of a cell of `type`; `port` gives the signal connected to a
// port ("" when none is).
yosys_cell_lines lines_of_yosys_cell(
    const std::string& type,
    const std::function<std::string(const char*)>& port);
