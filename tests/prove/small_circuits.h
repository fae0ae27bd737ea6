// Small hand-built circuits whose verdicts are known, for the engines'
// tests.
#pragma once

#include "prove/aig.h"

#include <string>

struct small_circuit {
  std::string name;
  aig circuit;
  bool safe;         // bad is never 1
  int shortest = 0;  // steps of the shortest counterexample, when not safe
};

// Two copies of a 2-bit counter compared on their top bits only: the top
// bits' equality is not inductive alone, with the low bits' it is.
small_circuit counters_compared_on_top_bits();
// A 4-bit counter that wraps from 5 to 0, and bad when it reads 15: ten
// unreachable states lead to bad one after the other, so no induction of a
// few steps proves it.
small_circuit counter_never_fifteen();
// bad is the input.
small_circuit bad_input();
// A 4-bit counter that counts while its input is 1; bad when it reads 10.
small_circuit counter_reaching_ten();
// A latch of free start value that keeps it; bad is the latch.
small_circuit free_start_read();
// A free latch ANDed with a latch that stays 0.
small_circuit free_start_masked();

// Every circuit above.
std::vector<small_circuit> all_small_circuits();
