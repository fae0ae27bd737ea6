// sat_gates: clauses for the gates of a circuit in a CaDiCaL solver.
//
// Solver literals are ints as CaDiCaL takes them. Variable 1 is fixed to
// true, so the constants are the literals 1 and -1 and need no special
// case. A conjunction folds constants and repeated or complementary
// operands, and the same pair of operands always gives the same variable
// (a structural hash per solver), so circuits merged by the engines collapse
// in the solver too.
//
// Every solver of the prover gets its sat_gates first, which connects it to
// the run's request to stop (run_interruption.h): a SAT call then ends
// within the solver's next few conflicts or decisions, and solve_or_stop
// unwinds with run_interrupted; and to the count of the run's SAT work
// (sat_work_so_far, for the prover's statistics).
#pragma once

#include <cadical.hpp>

#include <cstdint>
#include <unordered_map>

class sat_gates {
public:
  static constexpr int true_lit = 1;
  static constexpr int false_lit = -1;

  // Sets the solver's options for incremental queries and connects its
  // terminate callback, so it must come right after the solver is made.
  explicit sat_gates(CaDiCaL::Solver& solver);

  int fresh() { return ++variables_; }
  int conj(int a, int b);
  bool value(int lit) {
    return lit == true_lit || (lit != false_lit && solver.val(lit) > 0);
  }

  CaDiCaL::Solver& solver;

private:
  int variables_ = 1;
  std::unordered_map<uint64_t, int> hash_;
};

// The SAT work of the run so far, every solver together: solve calls and
// conflicts (counted as the clauses the solvers learn).
struct sat_work {
  long calls = 0;
  long conflicts = 0;
};
sat_work sat_work_so_far();

// solver.solve(), ended early when the run is asked to stop; then it throws
// run_interrupted instead of answering.
int solve_or_stop(CaDiCaL::Solver& solver);

// Solver options for many small incremental queries (only on a solver that
// holds no clause yet).
void tune_for_incremental_queries(CaDiCaL::Solver& solver);
