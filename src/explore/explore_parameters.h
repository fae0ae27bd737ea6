// The settings of an exploration, every limit with its reason and its
// default, set here and nowhere else (in the manner of ABC's parameter
// records: the caller starts from the defaults and changes what it needs).
#pragma once

#include "bdd/vorbel.h"

#include <functional>
#include <optional>

// The searches of the exploration (exploration.h says what each does).
enum class search_kind { reference, filtered, case_count, composed_count };

struct explore_parameters {
  // Work the exploration may do in all, counted in steps (work_budget.h:
  // diagram steps, and a few steps per state and case), never in time, so
  // that one input gives one output on every machine; past it the
  // exploration stops with what it found, and the prover decides. 0: no
  // limit, every reachable state is listed. A step takes 0.05 to 0.19
  // microseconds of processor time on the published circuits, 0.10 on
  // the median (README, "Working on orvane"; every published circuit
  // against its resynthesised copy and two mutants, and counters of 20 to
  // 64 bits, each run to 4,000,000 steps), so the limit is 1 to 4 s of
  // exploration; the old limit of 200,000 states and cases meant 0.5 s
  // on one circuit and 45 s on another, and the diagram steps alone 0.04
  // to 0.65 microseconds a step. 20,000,000 rather than the 50,000,000
  // of before: in this unit, 50,000,000 let s832's mutant spend 6.2 s
  // listing 196,608 violations of one state, where the prover finds one
  // in under a second (the whole run: 2.6 s with 20,000,000, 7 s with
  // 50,000,000).
  long work_limit = 20000000;

  // The schedule: the exploration first spends first_share steps; a pair
  // it finishes within them gets the whole listing. At that share's end a
  // violation found decides; without one the prover's cheap try
  // (prove_parameters::cheap_try) runs, and only when it decides nothing
  // does the exploration go on, with its queue as it was, to work_limit,
  // after which the complete prover decides. 4,000,000 steps (about 0.4
  // s) finish every pair of the published circuits of 12 registers or
  // fewer against their resynthesised and retimed copies and their
  // mutants (the dearest: scf's mutant, 3.9 million; tbk's, 1.8 million;
  // every other one under 1.2 million), but for the four mutants of s820
  // and s832 with a state of some 200,000 cases (70 to 110 million
  // steps, 6 to 9 s), which the prover decides at once. Any
  // less would send scf's mutant to the prover; more makes the pairs that
  // the exploration cannot finish (20- to 64-bit counters, whose signal
  // correspondence proves them at once) wait longer for the prover: they
  // spend the share in 0.35 to 0.45 s.
  // No single state may take more than the share it is expanded in: a
  // state of very many cases (s820's mutants: 200,000, s1196's: 197,000)
  // or of billions of next states (s5378, s13207.1) is left for the next
  // share, and the exploration stops before it at its limit.
  long first_share = 4000000;

  // Memory the exploration may hold, in bytes, counted the same on every
  // machine (work_budget::held: the blocks of every diagram manager, its
  // nodes, unique table and operation cache, and the states a count keeps
  // as strings): past it the exploration stops for good and the prover
  // decides, so that no input drives the run into the system's memory
  // limits. 0, or no work limit: no bound. 128 MB counted keeps a run of
  // the small circuits under 200 MB (the forests, queues and memos not
  // counted take the rest); a 20-bit counter's composed count reached 1.2
  // GB, and an RTC core 21 GB, without it. What reading holds is not
  // counted: with the largest ISCAS'89 circuits (about 100 MB read) a run
  // still peaks at 250 to 270 MB.
  long memory_limit = 128L << 20;

  // PATH blocks an exploration writes; the count of violations stays
  // exact, the others are only counted. 0: every one is written. A
  // thousand paths are more than anyone reads, and keep the result file to
  // a few megabytes where a pipelined adder's mutant wrote 1.5 million.
  long path_bound = 1000;

  // Bytes the PATH blocks may take, beside path_bound, so that the result
  // file opens at once in an editor or a pager: paths thousands of steps
  // long make a thousand of them tens of megabytes (s420.1 against a
  // mutant: 33 MB). The first path is always written whole (the waveform
  // replays it); a later one only while the paths written stay within the
  // bound, and once one is left out the others are only counted. With
  // path_bound 0 every path is written, whatever their bytes.
  long path_byte_bound = 1000000;

  // The plain breadth-first search, which defines the outputs, instead of
  // the faster searches the chooser would take: asked for by --reference,
  // or by the environment variable ORVANE_REFERENCE_SEARCH=1 (which the
  // driver reads; the search names the one that asked).
  bool force_reference = false;
  bool reference_from_environment = false;

  // The search taken, and why, written on standard error.
  bool show_choice = false;

  // For comparing the searches (tests, benchmarks): this search, whatever
  // the chooser would take; the composed count only where the next-state
  // functions compose (the case count otherwise). Empty: the chooser's.
  std::optional<search_kind> forced_search;

  // Nodes a manager of the composed transition may hold: past it the
  // manager, and the memos of functions under states that live in it, are
  // rebuilt empty before the next state. Without it those memos grow with
  // every state reached; a million nodes keeps each manager to tens of
  // megabytes while a rebuild stays rare. The memos are also rebuilt once
  // their keys take more than 32 bytes per node of this limit.
  long node_limit = 1000000;

  // The next-state functions are composed once, over registers and inputs,
  // only while that manager stays under node_limit / compose_once_fraction
  // nodes; past it they are composed anew at each state. Functions that
  // grow that large make each state's walk down them dearer than composing
  // under the state: giving up at a twentieth rather than a tenth took
  // s1196 against its resynthesised copy from 1.08 s to 0.63 s.
  long compose_once_fraction = 20;

  // Told the states the exploration reached when it ran to its end and
  // found no violation: a diagram over the state variables that holds the
  // initial states, is closed under the transition and lies inside the
  // property, the exploration's own proof (a certificate's witness is
  // written from it). Empty: the diagram is not built.
  std::function<void(const bdd&)> reached_receiver;
};
