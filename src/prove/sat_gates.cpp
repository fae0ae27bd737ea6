// Tseitin clauses of conjunctions, folded and hashed, the solvers' way out
// when the run is asked to stop, and the count of their work.
#include "prove/sat_gates.h"

#include "run/run_interruption.h"

#include <cstdlib>
#include <utility>

namespace {

// Asked by the solver during its search; the flag is all it reads.
class stop_on_interruption : public CaDiCaL::Terminator {
public:
  bool terminate() override { return interruption_signal() != 0; }
};

stop_on_interruption terminator;

sat_work work_done;

// Told of every clause a solver learns, one per conflict; exports none.
class count_conflicts : public CaDiCaL::Learner {
public:
  bool learning(int) override {
    ++work_done.conflicts;
    return false;
  }
  void learn(int) override {}
};

count_conflicts conflict_counter;

}  // namespace

sat_gates::sat_gates(CaDiCaL::Solver& solver) : solver(solver) {
  tune_for_incremental_queries(solver);
  solver.connect_terminator(&terminator);
  solver.connect_learner(&conflict_counter);
  solver.add(true_lit);
  solver.add(0);
}

int sat_gates::conj(int a, int b) {
  if (std::abs(a) > std::abs(b) || (std::abs(a) == std::abs(b) && a > b))
    std::swap(a, b);
  if (a == false_lit || b == false_lit || a == -b) return false_lit;
  if (a == true_lit) return b;
  if (b == true_lit || a == b) return a;
  const uint64_t key = (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
  auto found = hash_.find(key);
  if (found != hash_.end()) return found->second;
  const int v = fresh();
  solver.add(-v);
  solver.add(a);
  solver.add(0);
  solver.add(-v);
  solver.add(b);
  solver.add(0);
  solver.add(v);
  solver.add(-a);
  solver.add(-b);
  solver.add(0);
  hash_.emplace(key, v);
  return v;
}

sat_work sat_work_so_far() { return work_done; }

int solve_or_stop(CaDiCaL::Solver& solver) {
  throw_if_interrupted();
  ++work_done.calls;
  const int answer = solver.solve();
  throw_if_interrupted();
  return answer;
}

void tune_for_incremental_queries(CaDiCaL::Solver& solver) {
  // Variable elimination and inprocessing pay off on one big query, not on
  // thousands of small ones that each add assumptions.
  solver.set("profile", 0);  // no process-time reading around every query
  solver.set("inprocessing", 0);
  solver.set("elim", 0);
  solver.set("lucky", 0);
  solver.set("walk", 0);
  solver.set("probe", 0);
  solver.set("subsume", 0);
  solver.set("vivify", 0);
}
