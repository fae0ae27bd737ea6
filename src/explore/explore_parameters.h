// The settings of an exploration, every limit with its reason and its
// default, set here and nowhere else (in the manner of ABC's parameter
// records: the caller starts from the defaults and changes what it needs).
#ifndef ORVANE_EXPLORE_EXPLORE_PARAMETERS_H
#define ORVANE_EXPLORE_EXPLORE_PARAMETERS_H

#include <optional>

// The searches of the exploration (exploration.h says what each does).
enum class search_kind { reference, filtered, case_count, composed_count };

struct explore_parameters {
  // Work the exploration may do, counted in states expanded and successor
  // cases (or next states) examined, never in time, so that one input gives
  // one output on every machine; past it the exploration stops with what
  // it found, and a prover decides. 0: no limit, every reachable state is
  // listed. 200,000 steps take about 5 s of processor time with the
  // slowest search (the filtered search on s382 against a mutant) and
  // about 2 s with the composed count (s420.1 against its resynthesised
  // copy, 196,609 steps, still finishes). The cases of a state are counted
  // once it is expanded, so a state of very many cases (s820's mutants:
  // 200,000) may overrun the limit; but no state may take more than the
  // whole limit in halves of splits, or in cofactor steps of its sets of
  // next states, nor visit next states past it: the exploration then
  // stops before that state (s5378 and s13207.1 have such states).
  long work_limit = 200000;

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
  // the faster searches the chooser would take (also forced by the
  // environment variable ORVANE_REFERENCE_SEARCH=1).
  bool force_reference = false;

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
  // megabytes while a rebuild stays rare.
  long node_limit = 1000000;

  // The next-state functions are composed once, over registers and inputs,
  // only while that manager stays under node_limit / compose_once_fraction
  // nodes; past it they are composed anew at each state. Functions that
  // grow that large make each state's walk down them dearer than composing
  // under the state: giving up at a twentieth rather than a tenth took
  // s1196 against its resynthesised copy from 1.08 s to 0.63 s.
  long compose_once_fraction = 20;
};

#endif
