// Tseitin clauses of conjunctions and equalities, folded and hashed.
#include "sat_gates.h"

#include <cstdlib>
#include <utility>

sat_gates::sat_gates(CaDiCaL::Solver& solver) : solver(solver) {
  tune_for_incremental_queries(solver);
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

void sat_gates::equal(int a, int b) {
  if (a == b) return;
  solver.add(-a);
  solver.add(b);
  solver.add(0);
  solver.add(a);
  solver.add(-b);
  solver.add(0);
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
