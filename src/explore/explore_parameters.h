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
  // limit, every reachable state is listed. A step takes 0.04 to 0.11
  // microseconds of processor time on the published circuits, 0.07 on
  // the median (README, "Working on orvane"; bench/work_unit: every
  // published circuit against its resynthesised copy and itself, each run
  // to 4,000,000 steps; 0.05 to 0.19 before the composition's reading and
  // nodes were counted), so the limit is 1 to 2 s of
  // exploration; the old limit of 200,000 states and cases meant 0.5 s
  // on one circuit and 45 s on another, and the diagram steps alone 0.04
  // to 0.65 microseconds a step. 20,000,000 rather than the 50,000,000
  // of before: in this unit, 50,000,000 let s832's mutant spend 6.2 s
  // listing 196,608 violations of one state, where the prover finds one
  // in under a second (the whole run: 2.6 s with 20,000,000, 7 s with
  // 50,000,000).
  long work_limit = 20000000;

  // The schedule: the exploration first spends first_share steps; a pair
  // it finishes within them gets the whole listing. At the end of that
  // share, and of each share that follows, a violation found decides;
  // without one the prover takes a turn of its cheap engines
  // (prove_parameters::cheap_try, bounded more loosely at each turn), and
  // only when that decides nothing does the exploration go on, with its
  // queue as it was, for a share twice the one before (work_budget.h),
  // until it reaches work_limit, after which the complete prover decides.
  //
  // The first share is sized by the pair (share_for_pair): 4,000,000 steps
  // (about 0.4 s) when neither circuit has more than
  // small_circuit_registers registers. That finishes every pair of the
  // published circuits of 12 registers or fewer against their
  // resynthesised and retimed copies and their mutants (the dearest: scf's
  // mutant, 3.9 million; tbk's, 1.8 million; every other one under 1.2
  // million), but for the four mutants of s820 and s832 with a state of
  // some 200,000 cases (70 to 110 million steps, 6 to 9 s), which the
  // prover decides at once. Any less would send scf's mutant to the
  // prover.
  // No single state may take more than the share it is expanded in: a
  // state of very many cases (s820's mutants: 200,000, s1196's: 197,000)
  // or of billions of next states (s5378, s13207.1) is left for the next
  // share, and the exploration stops before it at its limit.
  long first_share = 4000000;
  // Steps one state may take within the first share, when a share follows
  // it (0: the whole share; in later shares a state may take the whole
  // share). The four mutants of
  // s820 and s832 meet a state of some 200,000 cases at depth 0 to 3, which
  // used to take the whole first share of 4,000,000 steps before it was
  // left (0.35 s), where the prover's first turn then decided in 0.01 to
  // 0.25 s; with 1,000,000 the state is left after 0.09 s and the runs end
  // in 0.1 to 0.4 s (dsec: 0.07 to 0.47 s). Every pair that finishes within
  // the first share keeps its outputs byte for byte (bench/identity over
  // every published circuit against its copies and mutants).
  long first_share_state_steps = 1000000;
  // The first share of a pair with a larger circuit: the exploration rarely
  // finishes those (counters of 20 to 64 bits, s1196, s1423, s5378, the
  // copies of s382, s400, s420.1, s444, s641 and s713, the mutants of s344,
  // s349, s641 and s713 never do), while the prover's first turn decides
  // most of them in milliseconds; 250,000 steps (about 0.025 s) bring them
  // to it without a long wait. Measured on the published circuits of 13 to
  // 211 registers against their resynthesised and retimed copies and two
  // mutants, the counters of 16 to 64 bits against their resynthesised
  // copies and the Verilog designs of more than 12 registers against their
  // retimed copies and buggy twins (71 pairs, processor time against
  // berkeley-abc's dsec), the geometric mean of the time against dsec's
  // was 0.99 with a first share of 1,000,000 steps, 0.60 with 250,000 and
  // 0.49 with 100,000 (s1196's copies and mutants from 0.09 to 0.13 s to
  // 0.03 to 0.05 s, the mutants of s344 and s349 from 0.12 s to 0.03 s).
  // Of the pairs the exploration finished within 1,000,000 steps, those of
  // s526 against its copies and its second mutant no longer do within
  // 250,000 (the prover decides them, in half the time); with 100,000 the
  // copies of s344 and s349 and the first mutant of s298 would not either.
  // The share ends where its steps do, also on the largest circuits, whose
  // reading for composition and composition are counted and stopped with
  // it: s15850.1 against itself spent 1.65 million steps (0.07 s) in its
  // first share, most of them in one operation of the composition, and
  // s38584.1 0.12 s for 420,000 steps, its equations read before the share
  // began; they now stop at 250,000 steps, in 0.013 and 0.02 s, and their
  // runs went from 0.31 to 0.24 s and from 0.85 to 0.75 s of processor
  // time (dsec: 0.19 and 0.48 s, least of five runs each on a loaded
  // machine).
  long large_pair_first_share = 250000;
  int small_circuit_registers = 12;
  // first_share for a pair of circuits of `first` and `second` registers,
  // as read.
  void share_for_pair(long first, long second) {
    if (first > small_circuit_registers || second > small_circuit_registers)
      first_share = large_pair_first_share;
  }

  // Memory the run may hold while the exploration works, in bytes, counted
  // the same in every run of one input (work_budget::held: the blocks of
  // every diagram manager, its nodes, unique table and operation cache, and
  // every block of operator new the process holds, what reading left as
  // well as the states, queues and memos of the search): past it the
  // exploration stops for good and the prover decides, so that no input
  // drives the run into the system's memory limits. 0, or no work limit:
  // no bound. 150 MB counted keeps the exploration of every published
  // circuit under 190 MB of resident memory (the program, its libraries
  // and the allocator's free blocks take the rest: some 25 MB), also that
  // of the largest ISCAS'89 circuits, of which the run holds 20 to 55 MB
  // as the exploration begins; every pair of the published circuits of 12
  // registers or fewer that the exploration finishes holds under 90 MB (scf's
  // mutant, the dearest). A 20-bit counter's composed count reached 1.2 GB, and
  // an RTC core 21 GB, without a bound.
  long memory_limit = 150L << 20;
  // Whatever memory_limit says, the exploration may hold room_per_held
  // times what the run holds when it begins beyond it: an input whose
  // reading alone passes the bound is still explored, where it would
  // otherwise stop before its first state (a chain of 200,000 buffers
  // between two registers holds 190 MB read, and its exploration 100 MB
  // more). A run of the published circuits holds at most 55 MB as the
  // exploration begins, so that for them memory_limit is the bound.
  long room_per_held = 1;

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
