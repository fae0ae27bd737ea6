// engine_report: how an engine tells the prover which step or frame it has
// reached, and what every engine hands back.
#pragma once

#include "prove/circuit_trace.h"

#include <functional>
#include <vector>

using engine_report = std::function<void(int depth)>;

struct engine_result {
  enum class verdict { holds, fails, unknown };
  verdict answer = verdict::unknown;
  int depth = 0;        // steps of a counterexample, induction depth or frames
  circuit_trace trace;  // when it fails
  // A proof by reachability: the cubes of its inductive frame, no state of
  // which is reachable (latch l true is l + 1, false is -(l + 1)).
  std::vector<std::vector<int>> inductive_cubes;
};
