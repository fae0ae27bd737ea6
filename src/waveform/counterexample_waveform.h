// The waveform of a counterexample of the equivalence product: the concrete
// steps of one violating transition (concrete_trace.h), simulated on the
// product (concrete_simulation.h) and written as a Value Change Dump. The top
// scope holds a clock, the shared inputs and the observer's output; each
// circuit has a scope of its own, `c1_` or `c2_` and the name of its file, the
// first circuit's first, with its outputs and its registers. Bits named `q[0]`,
// `q[1]`, ... are written as one vector (bus_grouping.h). Signals with '#'
// in their names are the reader's own: they show only through the register
// they stand for (`q#reg2` as q, or as itself beside an output q).
//
// Time 10t (ns) holds the registers of the state step t starts in, with the
// inputs, outputs and observer output of that step; the clock rises there
// and falls at 10t + 5. One more time stamp after the last step holds the
// registers of the state it leads to, every other signal unknown (x), and a
// last half step closes the dump.
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"

#include <ostream>
#include <string>

struct compared_circuit {
  b_automaton* automaton;
  std::string file_name;  // the BLIF file it was read from
};

// `product` is the equivalence product of first and second
// (observateur_equivalence) and `trace` one of its runs.
// `date` and `version` go into the dump's header.
void write_counterexample_waveform(std::ostream& out, const std::string& date,
                                   const std::string& version,
                                   b_automaton* product,
                                   const compared_circuit& first,
                                   const compared_circuit& second,
                                   const concrete_trace& trace);
