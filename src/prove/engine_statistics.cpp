// Rows of engine work, opened and closed as the prover moves on.
#include "prove/engine_statistics.h"

#include <algorithm>
#include <cstdio>

void engine_statistics::start(const std::string& name) {
  // The previous engine is closed first, so its cost is not counted in the new row.
  finish();
  rows_.push_back({});
  rows_.back().engine = name;
  running_ = true;
  // The SAT counters and clock are read after finish, so the differences taken in finish cover
  // only this engine.
  at_start_ = sat_work_so_far();
  started_ = std::chrono::steady_clock::now();
}

void engine_statistics::reached(int depth) {
  // A row keeps the deepest depth reported, not the last one. Reports made while no engine runs
  // are dropped.
  if (running_) rows_.back().depth = std::max(rows_.back().depth, depth);
}

void engine_statistics::classes(std::size_t classes, std::size_t candidates) {
  if (!running_) return;
  rows_.back().has_classes = true;
  rows_.back().classes = classes;
  rows_.back().candidates = candidates;
}

void engine_statistics::finish() {
  // A second finish does nothing, so closing again after the last engine is harmless.
  if (!running_) return;
  running_ = false;
  row& r = rows_.back();
  const sat_work now = sat_work_so_far();
  // The costs are differences against the snapshot taken in start.
  r.calls = now.calls - at_start_.calls;
  r.conflicts = now.conflicts - at_start_.conflicts;
  r.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started_)
          .count();
}

void engine_statistics::print(std::ostream& out, unsigned inputs,
                              unsigned latches, unsigned ands) const {
  out << "prover: circuit of " << inputs << " inputs, " << latches
      << " latches, " << ands << " ANDs\n";
  for (const row& r : rows_) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", r.seconds);
    out << "prover: " << r.engine << ": " << r.calls << " SAT calls, "
        << r.conflicts << " conflicts, ";
    if (r.has_classes)
      out << r.classes << " classes (" << r.candidates << " candidates), ";
    out << "depth " << r.depth << ", " << seconds << " s\n";
  }
  out.flush();
}
