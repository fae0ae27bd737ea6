// engine_report: how an engine tells the prover which step or frame it has
// reached, and what every engine hands back.
#pragma once

#include "prove/circuit_trace.h"

#include <functional>

using engine_report = std::function<void(int depth)>;

struct engine_result {
  enum class verdict { holds, fails, unknown };
  verdict answer = verdict::unknown;
  int depth = 0;        // steps of a counterexample, induction depth or frames
  circuit_trace trace;  // when it fails
};
