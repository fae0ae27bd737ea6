// signal_correspondence: induction over classes of signals believed
// equivalent (van Eijk's method, generalised to k steps).
//
// The candidate classes come from random simulation. A first loop makes
// them hold in the first k steps of every run from the start states (a SAT
// query per candidate and step; a failing query is a real run, whose
// simulation splits the classes it disproves, and which is a counterexample
// when it makes bad 1). A second loop makes them inductive: assuming every
// candidate in k consecutive steps, each must hold in the next; a failing
// query's run splits classes again, and so do a few random steps past it
// (from states where every candidate left holds, a candidate broken in the
// next step fails as surely), until no query fails. The classes left
// hold in every reachable state, and the property is proved when bad is in
// the class of the constant 0. Within a query every candidate is merged
// into its representative (speculative reduction), so equal logic
// collapses in the solver.
#pragma once

#include "prove/aig.h"
#include "prove/engine_report.h"
#include "prove/random_simulation.h"

#include <vector>

struct correspondence_result {
  engine_result result;  // holds at some depth, fails, or unknown
  // Per node, the literal it was proved equal to (itself when none): the
  // classes proved at the deepest induction tried.
  std::vector<aig_lit> proved;
  // The classes and candidates (members beside their representative) of
  // `proved`.
  std::size_t classes = 0;
  std::size_t candidates = 0;
};

correspondence_result prove_by_correspondence(
    const aig& circuit, const random_simulation& simulation, int deepest,
    int candidate_conflicts, const engine_report& report);
