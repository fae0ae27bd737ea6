// The progress line of a long exploration: when it is due and how it reads
// (terminal_line rewrites and erases it).
#include "explore/exploration_progress.h"

#include "run/run_interruption.h"

namespace {

constexpr std::chrono::seconds quiet_start{1};
constexpr std::chrono::milliseconds shortest_refresh{250};

}  // namespace

exploration_progress::exploration_progress()
    : exploration_progress(standard_error_is_terminal(), quiet_start,
                           shortest_refresh) {}

exploration_progress::exploration_progress(bool terminal,
                                           clock::duration first_after,
                                           clock::duration refresh_every)
    : line_(terminal),
      first_after_(first_after),
      refresh_every_(refresh_every),
      start_(clock::now()),
      last_shown_(start_) {}

exploration_progress::~exploration_progress() = default;

std::string progress_text(long states_reached, std::size_t queued,
                          std::size_t depth, double seconds) {
  const long rate =
      seconds > 0 ? static_cast<long>(states_reached / seconds) : 0;
  return std::to_string(states_reached) + " states reached, " +
         std::to_string(queued) + " queued, depth " + std::to_string(depth) +
         ", " + std::to_string(rate) + " states/s";
}

void exploration_progress::update(long states_reached, std::size_t queued,
                                  std::size_t depth) {
  throw_if_interrupted();
  if (!line_.terminal()) return;
  const clock::time_point now = clock::now();
  if (now - start_ < first_after_) return;
  if (line_.shown() && now - last_shown_ < refresh_every_) return;
  last_shown_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  line_.show(progress_text(states_reached, queued, depth, seconds));
}

void exploration_progress::finish() { line_.erase(); }
