// The program's own millisecond-grained pause.
#include "driver/pause.h"

#include <chrono>
#include <thread>

namespace orvane {

int pause_milliseconds(int duration_microseconds) {
  return duration_microseconds / 1000 + 1;
}

void usleep(int duration_microseconds) {
  const int milliseconds = pause_milliseconds(duration_microseconds);
  // For a duration of -1000 or less no pause happens: -2500 / 1000 + 1 is -1, since integer
  // division truncates toward zero.
  if (milliseconds > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace orvane
