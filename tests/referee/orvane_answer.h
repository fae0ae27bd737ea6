// orvane's side of a referee comparison: the real binary run on two files
// of a folder, its verdict read from standard output and the states it
// covered from the result file.
#pragma once

#include "referee.h"

#include <string>

struct orvane_answer {
  referee_verdict verdict = referee_verdict::undecided;
  long covered_states = -1;
  std::string failure;  // what went wrong when there is no verdict
};

// Runs orvane on first.blif and second.blif of `folder` (stems given),
// killed after `timeout_seconds`.
orvane_answer run_orvane(const std::string& folder, const std::string& first,
                         const std::string& second, double timeout_seconds);
