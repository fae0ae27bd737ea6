// Depth after depth: the bad literal of the new step is assumed; when it
// cannot be 1 it is fixed to 0, which the deeper queries then use.
#include "prove/bounded_model_checking.h"

#include "prove/unrolling.h"

engine_result bounded_model_check(const aig& circuit, int steps, int conflicts,
                                  const engine_report& report) {
  engine_result result;
  CaDiCaL::Solver solver;
  sat_gates gates(solver);
  unrolling frames(circuit, gates);
  for (int t = 0; t < steps; ++t) {
    if (report) report(t + 1);
    const int bad = frames.literal(circuit.bad, t);
    if (bad == sat_gates::false_lit) continue;
    solver.limit("conflicts", conflicts);
    solver.assume(bad);
    const int answer = solve_or_stop(solver);
    if (answer == 10) {
      result.answer = engine_result::verdict::fails;
      result.depth = t + 1;
      result.trace = frames.model_trace(t);
      return result;
    }
    if (answer != 20) return result;
    solver.add(-bad);
    solver.add(0);
  }
  return result;
}
