// proof_invariant: what a proof of the prover rests on, handed out so that
// a certificate can state it over the product's own circuit.
//
// The engines do not work on the product's circuit (product_circuit.h) but
// on the cone of its property, with the latches that never leave their
// start value made constants; reachability works on that cone once more
// reduced, each signal proved equal to another merged into it. The
// invariant is therefore told in three parts, each over the latches of the
// product's circuit through the maps below:
//   constants    latch l keeps its start value in every reachable state;
//   equalities   every node n of `cone` equals `equal[n]` (a literal of
//                `cone`) in every reachable state and for every input, an
//                induction over `equal_depth` steps: when they hold in
//                that many consecutive steps of a run of the cone, they
//                hold in the next, and they hold in the first that many
//                steps of every run from the start states;
//   cubes        (reachability only) no reachable state of the reduced
//                cone lies in any of `blocked`, given the equalities.
#pragma once

#include "prove/aig.h"

#include <cstdint>
#include <utility>
#include <vector>

struct proof_invariant {
  bool present = false;
  // (latch of the product's circuit, its constant value)
  std::vector<std::pair<uint32_t, bool>> constants;
  // The cone of the property the engines worked on: its inputs are the
  // product circuit's, in their order; its latch l is the product
  // circuit's latch cone_latch[l].
  aig cone;
  std::vector<uint32_t> cone_latch;
  // Per node of `cone`, a literal of the product's circuit with its value
  // in every state where the constants hold; empty when not known.
  std::vector<aig_lit> cone_source;
  // Per node of `cone`, the literal it was proved equal to (itself when
  // none); empty when no equality was proved.
  std::vector<aig_lit> equal;
  int equal_depth = 1;
  // Cubes over the latches of the reduced cone (latch l true is l + 1,
  // false is -(l + 1)), whose latch l is the cone's latch
  // blocked_latch[l].
  std::vector<std::vector<int>> blocked;
  std::vector<uint32_t> blocked_latch;
};
