// prove: what decides an automaton's always-true property when its states
// are too many to list.
//
// The automaton (the product of two circuits with their equivalence
// observer) becomes an And-Inverter Graph built from the very equations the
// exploration evaluates (product_circuit.h), of which only the cone of the
// property is kept, with the latches that never leave their start value
// (three-valued simulation) made constants. Engines then run in order
// until one decides:
//   random simulation            cheap counterexamples, candidate classes;
//                                latches that start and step alike merged
//                                by structure (structural_latches.h): when
//                                that makes bad 0, a proof by induction
//                                with signal correspondence at depth 1
//                                without SAT (a circuit against its copy)
//   bounded model checking       counterexamples up to a depth (SAT, CaDiCaL)
//   induction with signal correspondence
//                                proofs: classes of equivalent and constant
//                                signals refined until inductive (van Eijk),
//                                over k steps as needed
//   property-directed reachability
//                                the complete engine (IC3/PDR), on the
//                                circuit reduced by the proved classes
// A cheap try (prove_parameters::cheap_try) runs only the first three
// under tighter bounds, bounded model checking once more and deeper after
// induction, and may end undecided.
// Every counterexample is replayed on the circuit before it is returned.
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"
#include "prove/proof_invariant.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct prove_parameters {
  // Random runs: 64 * simulation_words runs of simulation_steps steps;
  // enough to split most false candidates before any SAT call.
  int simulation_words = 8;
  int simulation_steps = 48;
  // Seed of the random runs: one input gives one output on every machine.
  uint64_t seed = 0x6f7276616e65ULL;
  // Bounded model checking looks this many steps deep before the proof
  // engines start; mutants of published circuits fail within a few steps.
  int bmc_steps = 24;
  // ... and stops at the first depth whose query needs more conflicts than
  // this, so that a hard equivalence goes to the proof engines quickly.
  // 3,200: the mutants whose difference lies 8 to 11 steps deep (a FIFO's
  // buggy twin, s820's and s832's mutants) need 1,000 to 3,000 conflicts
  // at those depths, and property-directed reachability then took them
  // after the exploration's whole limit; an equivalence spends at most one
  // query of 3,200 conflicts more than with 200 (s38417 against its
  // resynthesised copy: 0.05 s in all).
  int bmc_conflicts = 3200;
  // When induction decided nothing, bounded model checking looks again,
  // this many steps deep (0: not again) and under this many conflicts a
  // depth, before property-directed reachability; only the cheap tries
  // ask for it (cheap_try).
  int late_bmc_steps = 0;
  int late_bmc_conflicts = 0;
  // Signal correspondence is tried with 1 to this many steps of induction
  // before property-directed reachability takes over.
  int induction_depth = 2;
  // Conflicts one candidate equivalence may cost before it is given up
  // (dropping a candidate is always sound, only weaker).
  int candidate_conflicts = 1000;
  // Property-directed reachability runs until it decides; 0 means no bound
  // on its frames (a bound makes an undecided outcome possible).
  int pdr_frames = 0;
  // Whether property-directed reachability runs at all: without it the
  // prover may end undecided.
  bool reachability = true;

  // The cheap try of the prover's turn `turn` in the schedule (0 after the
  // exploration's first share, then one after each share that follows):
  // simulation, bounded model checking, signal correspondence, bounded
  // model checking again to the next turn's bounds, no reachability, every
  // query bounded in conflicts, the bounds growing with the turn up to the
  // complete prover's:
  //   turn  bmc steps  bmc conflicts  induction  candidate  late bmc steps
  //                                   depth      conflicts  and conflicts
  //   0     8          200            1          100        16, 1600
  //   1     16         1600           2          400        24, 3200
  //   2     24         3200           2          1000       -
  // (each at most this record's own). Empty for a turn that would try no
  // more than the one before: the exploration then goes on to its limit.
  // Mutants of published circuits fail within a few steps, and
  // resynthesised or retimed copies and counters are proved by
  // correspondence over one step (counters of 20 to 64 bits, s9234.1
  // against its retimed copy), so turn 0 decides most pairs the
  // exploration cannot finish. A candidate dropped for its conflicts only
  // weakens the try. A turn costs at most about twice what the
  // exploration's share before it did: at 10,000 to 35,000 conflicts a
  // second (the encoding counted in) and some 10 million exploration steps
  // a second, turns 0, 1 and 2 took 0.01 to 0.04 s, 0.06 to 0.14 s and
  // 0.15 s where they decided nothing (s382's and s838.1's mutants), after
  // shares of 0.25, 0.5 and 1 million steps for such larger pairs (0.025,
  // 0.05 and 0.1 s; 4 and 8 million, 0.4 and 0.8 s, for pairs of a dozen
  // registers or fewer); where turn 0 decides, it takes
  // what the complete prover takes (0.04 s on counter64, 0.25 s on s9234.1
  // against its retimed copy).
  // Bounded model checking comes back after induction (late_bmc_steps)
  // for the differences 8 to 11 steps deep (a FIFO's buggy twin, s820's
  // and s832's mutants): they need up to 1,600 conflicts at those depths
  // (2,700 to 5,900 in all, 0.07 to 0.36 s), so that with turn 0's bounds
  // alone they waited for turn 1, after a second share of the exploration
  // (0.5 to 1.4 s in all where dsec takes 0.09 to 0.47 s; now 0.2 to
  // 0.4 s). Before induction rather than after, those bounds cost an
  // equivalence the queries that induction would have made needless
  // (a FIFO against its retimed copy: 0.11 s more, twice dsec's time).
  // Where it decides nothing, it adds 0.01 to 0.02 s to turns 0 and 1
  // (s382's mutant; a UART's buggy twin 0.07 s).
  std::optional<prove_parameters> cheap_try(int turn) const;
  static constexpr int cheap_bmc_steps = 8;
  static constexpr int cheap_candidate_conflicts = 100;
  static constexpr int cheap_bmc_conflicts = 200;

  // Each engine's work (SAT calls, conflicts, classes, depth or frames,
  // seconds) printed on standard error when the prover ends.
  bool stats = false;

  // A proof hands out its invariant (prove_outcome::invariant), at the
  // cost of a copy of the circuit it worked on.
  bool keep_invariant = false;
};

struct prove_progress {
  std::string engine;  // one of the method names of prove_outcome
  int depth = 0;       // steps, induction depth or frames reached
};
using prove_progress_callback = std::function<void(const prove_progress&)>;

struct prove_outcome {
  // false only when a bound of the parameters stopped it, or reachability
  // was not to run
  bool decided = false;
  bool always_true = false;  // the property holds (the circuits are equivalent)
  // "random simulation", "bounded model checking", "induction with signal
  // correspondence" or "property-directed reachability".
  std::string method;
  // A counterexample's number of steps; the induction depth of a proof by
  // induction; the frames of a proof by reachability.
  int depth = 0;
  // For a counterexample: the automaton's inputs at every step from its
  // initial state (concrete_trace.h); the watched output is 0 in the last
  // step, and only there. A signal without equation other than an input
  // reads 0 in it, as the run is kept only when it fails so.
  concrete_trace trace;
  // For a proof, when `parameters.keep_invariant` asked for it: what the
  // proof rests on, over the circuit build_product_circuit gives for the
  // same automaton and output (proof_invariant.h).
  proof_invariant invariant;
};

// Decides whether the output at output_position of `product` (its last
// output, "equiv", when the position is -1) is 1 in every step of every run
// from the initial state. `progress` (may be empty) hears each engine as it
// starts and each depth or frame it reaches.
prove_outcome prove_always_true(b_automaton& product,
                                const prove_parameters& parameters,
                                const prove_progress_callback& progress = {},
                                int output_position = -1);
