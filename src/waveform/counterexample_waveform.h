// The waveform of a counterexample of the equivalence product: the path of
// one violating transition simulated with concrete values (see
// path_simulation.h) and written as a Value Change Dump. The top scope holds
// the shared inputs and the observer's output; each circuit has a scope of
// its own, named after its file, with its outputs and its registers.
//
// Time t (in steps of ten nanoseconds) holds the registers of the state
// step t starts in, with the inputs, outputs and observer output of that
// step. One more time stamp after the last step holds the registers of the
// state it leads to, every other signal unknown (x).
#pragma once

#include "b_automaton.h"
#include "fsm_context.h"

#include <ostream>
#include <string>

struct compared_circuit {
    b_automaton* automaton;
    std::string file_name;  // the BLIF file it was read from
};

// `product` is the equivalence product of first and second
// (observateur_equivalence) and `path` one of its paths, in its manager.
// `date` and `version` go into the dump's header.
void write_counterexample_waveform(std::ostream& out, const std::string& date,
                                   const std::string& version, b_automaton* product, const compared_circuit& first,
                                   const compared_circuit& second, const FSM_context& path);
