// structural_latches: latches that are equal in every run because they
// start alike and their next-state functions are the same circuit, once
// such latches are merged (a circuit against a copy of itself, the parts two
// circuits share).
//
// This is signal correspondence over one step without a SAT call: classes
// drawn from random simulation are split until, within each class, every
// latch has the same start value and the same next-state signal when the
// classes are merged and equal ANDs hashed together. Such classes hold in
// the start states and carry over to every next state, so they hold in
// every reachable state.
#pragma once

#include "prove/aig.h"
#include "prove/random_simulation.h"

#include <vector>

// Per node of `circuit`, the literal it may be replaced with: each latch of
// a class its first latch, every other node itself; every node itself when
// the classes still split after 64 rounds.
std::vector<aig_lit> structurally_equal_latches(
    const aig& circuit, const random_simulation& simulation);
