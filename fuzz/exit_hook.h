// The exit hook of the fuzz targets, and only of them: they link with
// -Wl,--wrap=exit, so every call of exit() in the checker lands in
// __wrap_exit. While a target runs one input under fuzz_run_trapping_exit,
// such a call returns control to that function with the exit code instead
// of ending the fuzzing process; outside it, exit() ends the process as
// usual. Ending a run is expected behaviour (a malformed cover, a failed
// pre-parse, a scanner failure); only crashes, hangs and sanitizer reports
// are findings.
//
// The jump skips the destructors of the frames it leaves, so what those
// frames own is leaked: fuzz with -detect_leaks=0, as the checker itself
// keeps everything until the process ends.
#ifndef ORVANE_FUZZ_EXIT_HOOK_H
#define ORVANE_FUZZ_EXIT_HOOK_H

#include <functional>

// Runs body; returns -1 when it returned, else the code exit() was called
// with.
int fuzz_run_trapping_exit(const std::function<void()>& body);

#endif
