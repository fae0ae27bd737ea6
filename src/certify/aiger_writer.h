// aiger_writer: an And-Inverter Graph as a binary AIGER file, the form
// berkeley-abc, yosys and the checkers of the hardware model checking field
// read.
//
// AIGER numbers the inputs first, then the latches, then the AND gates,
// each gate after its fanins; the graph's nodes are renumbered so, inputs
// and latches keeping their order and gates the graph's (topological)
// order. The graph's `bad` becomes the one bad-state property. A latch
// that starts free is written uninitialised (its own literal as reset).
#pragma once

#include "prove/aig.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct aiger_symbols {
  // Per input and per latch, in their order; an empty name is left out
  // of the symbol table, and names past the graph's counts are ignored.
  std::vector<std::string> inputs;
  std::vector<std::string> latches;
  std::string bad;
  std::string comment;  // the comment section; empty: none
};

// The literal the file gives input i, latch l of `circuit`.
inline uint32_t aiger_input_literal(uint32_t input) { return 2 * (input + 1); }
inline uint32_t aiger_latch_literal(const aig& circuit, uint32_t latch) {
  return 2 * (circuit.input_count() + latch + 1);
}

void write_binary_aiger(std::ostream& out, const aig& circuit,
                        const aiger_symbols& symbols);
