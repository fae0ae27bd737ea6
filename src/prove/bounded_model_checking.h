// bounded_model_checking: counterexamples of up to a given number of steps,
// one SAT query per depth in one incremental solver.
#pragma once

#include "prove/aig.h"
#include "prove/engine_report.h"

// Fails with the shortest violating run of at most `steps` steps; unknown
// when there is none that short, or when one depth's query needs more than
// `conflicts` conflicts.
engine_result bounded_model_check(const aig& circuit, int steps, int conflicts,
                                  const engine_report& report);
