// The progress line of a long exploration: when it is due and how it reads
// (terminal_line rewrites and erases it).
#include "explore/exploration_progress.h"

#include "run/messages.h"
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
  // Whole states per second, truncated: 5,000 states in 2.5 s gives 2000; a zero elapsed time
  // gives 0 rather than dividing by it.
  const long rate =
      seconds > 0 ? static_cast<long>(states_reached / seconds) : 0;
  return std::to_string(states_reached) + " states reached, " +
         std::to_string(queued) + " queued, depth " + std::to_string(depth) +
         ", " + std::to_string(rate) + " states/s";
}

void exploration_progress::update(long states_reached, std::size_t queued,
                                  std::size_t depth) {
  // Checked before any early return, so a signal's request to stop is seen on every update, even
  // when nothing is due to show.
  throw_if_interrupted();
  // Off a terminal, the same text as verbose lines, at the same pace.
  const bool in_words = !line_.terminal() && verbose_messages_said();
  // Off a terminal and without verbose messages, nothing is ever written.
  if (!line_.terminal() && !in_words) return;
  const clock::time_point now = clock::now();
  if (now - start_ < first_after_) return;
  // While last_shown_ still equals start_, nothing has been shown yet, so the first update past
  // first_after_ always shows; after that, a shown line or verbose text waits refresh_every_ (250
  // ms by default) since the last showing.
  if ((line_.shown() || in_words) && now - last_shown_ < refresh_every_ &&
      last_shown_ != start_)
    return;
  last_shown_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const std::string text =
      progress_text(states_reached, queued, depth, seconds);
  if (in_words)
    say(text, message_level::verbose);
  else
    line_.show(text);
}

void exploration_progress::finish() { line_.erase(); }
