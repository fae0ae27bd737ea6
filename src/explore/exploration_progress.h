// exploration_progress: the progress line of a long exploration on standard
// error, for a user watching a terminal.
//
// Once an exploration has run for a second, the line shows the states
// reached, the queue's length, the depth of the state being expanded and the
// states reached per second, rewritten in place at most four times a
// second; finish() erases it. Nothing is ever written when standard error
// is not a terminal, so files, pipes and tests see the same bytes as before.
#pragma once

#include "run/terminal_line.h"

#include <chrono>
#include <cstddef>
#include <string>

class exploration_progress {
public:
  using clock = std::chrono::steady_clock;

  // Shows the line only when `terminal` (standard error is one by default).
  exploration_progress();
  exploration_progress(bool terminal, clock::duration first_after,
                       clock::duration refresh_every);
  ~exploration_progress();
  exploration_progress(const exploration_progress&) = delete;
  exploration_progress& operator=(const exploration_progress&) = delete;

  // Called once per expanded state; cheap when nothing is due. Throws
  // run_interrupted (run_interruption.h) once a signal asked the run to
  // stop; the line is erased as the object goes.
  void update(long states_reached, std::size_t queued, std::size_t depth);
  // Erases the line when one is shown; later updates may show it again.
  void finish();

private:
  terminal_line line_;
  clock::duration first_after_;
  clock::duration refresh_every_;
  clock::time_point start_;
  clock::time_point last_shown_;
};

// The text of the line, without the carriage return that rewinds it.
std::string progress_text(long states_reached, std::size_t queued,
                          std::size_t depth, double seconds);
