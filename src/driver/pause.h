// The program's own pause, kept in a namespace so that it never meets the C
// library's usleep. The big message window sleeps with it between polls.
#pragma once

namespace orvane {

// Milliseconds that usleep(duration) waits: duration / 1000 + 1 (integer
// division), so usleep(1000) waits 2 ms and usleep(0) still waits 1 ms.
int pause_milliseconds(int duration_microseconds);

// Suspends the calling thread for pause_milliseconds(duration_microseconds).
void usleep(int duration_microseconds);

}  // namespace orvane
