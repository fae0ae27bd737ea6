// The progress line of a long exploration: when it is due, how it reads, and
// how it is rewritten in place and erased with carriage returns.
#include "exploration_progress.h"

#include "run_interruption.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr std::chrono::seconds quiet_start{1};
constexpr std::chrono::milliseconds shortest_refresh{250};

}  // namespace

exploration_progress::exploration_progress()
    : exploration_progress(isatty(STDERR_FILENO) == 1, quiet_start, shortest_refresh)
{
}

exploration_progress::exploration_progress(bool terminal, clock::duration first_after,
                                           clock::duration refresh_every)
    : terminal_(terminal),
      first_after_(first_after),
      refresh_every_(refresh_every),
      start_(clock::now()),
      last_shown_(start_)
{
}

exploration_progress::~exploration_progress() { finish(); }

std::string progress_text(long states_reached, std::size_t queued, std::size_t depth,
                          double seconds)
{
    const long rate = seconds > 0 ? static_cast<long>(states_reached / seconds) : 0;
    return std::to_string(states_reached) + " states reached, " + std::to_string(queued)
           + " queued, depth " + std::to_string(depth) + ", " + std::to_string(rate)
           + " states/s";
}

void exploration_progress::update(long states_reached, std::size_t queued, std::size_t depth)
{
    throw_if_interrupted();
    if (!terminal_)
        return;
    const clock::time_point now = clock::now();
    if (now - start_ < first_after_)
        return;
    if (shown_length_ != 0 && now - last_shown_ < refresh_every_)
        return;
    last_shown_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::string text = progress_text(states_reached, queued, depth, seconds);
    const std::size_t length = text.size();
    // Blanks cover what a longer previous line left.
    if (length < shown_length_)
        text.append(shown_length_ - length, ' ');
    write("\r" + text);
    shown_length_ = length < shown_length_ ? shown_length_ : length;
}

void exploration_progress::finish()
{
    if (shown_length_ == 0)
        return;
    write("\r" + std::string(shown_length_, ' ') + "\r");
    shown_length_ = 0;
}

void exploration_progress::write(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}
