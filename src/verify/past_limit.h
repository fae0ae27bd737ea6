// What decides past the exploration's first share of work: each time the
// exploration reaches the end of a share with no violation found, the check
// hands the automaton to a prover through this hook for a cheap try, bounded
// more loosely at each turn, and once more, for a complete one, when the
// exploration stops at its limit; it writes the answer in the result file.
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"
#include "prove/proof_invariant.h"

#include <functional>
#include <string>

// How far the prover goes: a try of its cheap engines, which may leave the
// question open, at the end of the exploration's share `turn` (0 after the
// first share, 1 after the second, ...); or every engine until one decides.
struct past_limit_effort {
  bool complete = false;
  int turn = 0;

  static past_limit_effort cheap(int turn) { return {false, turn}; }
  static past_limit_effort whole() { return {true, 0}; }
  bool operator==(const past_limit_effort& other) const {
    return complete == other.complete && turn == other.turn;
  }
};

struct past_limit_answer {
  bool decided = true;  // false only after a cheap try that decided nothing
  bool holds = true;    // the watched output is 1 on every reachable transition
  std::string method;   // how it was decided, in capitals ("INDUCTION", ...)
  long depth =
      0;  // the induction depth, the frames, or the counterexample's length
  // For a counterexample: the inputs of each step, from the initial state
  // on; the watched output is 0 at the last step only.
  concrete_trace trace;
  // For a proof, when the prover was asked to keep it: what it rests on.
  proof_invariant invariant;
};

// The prover: the automaton, the position of its watched output, and how
// far to go.
using past_limit_prover = std::function<past_limit_answer(
    b_automaton& automaton, int output_index, past_limit_effort effort)>;
