// engine_statistics: what each engine of the prover cost (SAT calls,
// conflicts, classes, the depth or frames it reached, seconds), gathered
// as the engines run and printed for --stats.
#pragma once

#include "prove/sat_gates.h"

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

class engine_statistics {
public:
  // Engine `name` starts now; the one before it ends.
  void start(const std::string& name);
  // The running engine reached this depth (steps, induction depth, frame).
  void reached(int depth);
  // The running engine's classes of proved signals.
  void classes(std::size_t classes, std::size_t candidates);
  // The running engine ends.
  void finish();

  // One line per engine, in the order they ran, after a line on the
  // circuit the engines read.
  void print(std::ostream& out, unsigned inputs, unsigned latches,
             unsigned ands) const;

private:
  struct row {
    std::string engine;
    long calls = 0;
    long conflicts = 0;
    int depth = 0;
    bool has_classes = false;
    std::size_t classes = 0;
    std::size_t candidates = 0;
    double seconds = 0;
  };
  std::vector<row> rows_;
  bool running_ = false;
  sat_work at_start_;
  std::chrono::steady_clock::time_point started_;
};
