// reachability: property-directed reachability (IC3, Bradley; PDR, Een,
// Mishchenko and Brayton), the complete engine.
//
// Frames F1, F2, ... over-approximate the states reachable in at most 1, 2,
// ... steps, each a set of blocked cubes (clauses over the latches). A
// state of the last frame that makes bad 1 becomes a proof obligation; an
// obligation is blocked by a cube found relatively inductive (no state of
// the frame before, outside the cube, steps into it), shrunk by the
// solver's failed assumptions and by dropping literals, or it yields a
// predecessor obligation one frame lower. An obligation that meets the
// start states is a counterexample; two equal frames are an inductive
// invariant that proves the property. Predecessors are widened to cubes by
// a second solver (the literals of the state that the step really needs).
#pragma once

#include "prove/aig.h"
#include "prove/engine_report.h"

// `frames` bounds the frames (0: none), `conflicts` the conflicts of all
// its SAT queries together (0: none); unknown only when one is reached. A
// query stopped by the bound of conflicts ends the engine: no answer is
// read from it.
// The clauses of cubes pushed on or subsumed stay in the solver and slow
// it down: once they number at least `worn_out` and more than the live
// ones, a new solver takes over with the live ones only (0: as soon as
// one is there).
engine_result prove_by_reachability(const aig& circuit, int frames,
                                    const engine_report& report,
                                    long worn_out = 1000, long conflicts = 0);
