// The measuring loop shared by the two engine-comparison programs: each
// workload runs once untimed (so that neither engine is charged for the
// process's first touch of its memory), then several times, each in a fresh
// universe, and the median of the processor time of the construction alone
// (set-up and tear-down excluded)
// is printed with the number of satisfying assignments of the result, one
// line per workload: "<name> <seconds> <assignments>".
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine_workloads.h"

namespace engine_workloads {

inline double cpu_seconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// argv: --list [filter] lists the workloads; otherwise
// [repetitions] [filter]: workloads whose name holds the filter, or
// only the one named by "=name".
template <class E>
int measure_all(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--list") == 0) {
    const char* filter = argc > 2 ? argv[2] : "";
    for (const workload& w : all_workloads())
      if (std::strstr(w.name.c_str(), filter) != nullptr)
        std::printf("%s\n", w.name.c_str());
    return 0;
  }
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const char* filter = argc > 2 ? argv[2] : "";
  for (const workload& w : all_workloads()) {
    if (filter[0] == '=' ? w.name != filter + 1
                         : std::strstr(w.name.c_str(), filter) == nullptr)
      continue;
    std::vector<double> times;
    double assignments = 0;
    {
      E warm_up;
      run(warm_up, w);
    }
    for (int k = 0; k < repetitions; ++k) {
      E engine;
      const double start = cpu_seconds();
      typename E::F f = run(engine, w);
      times.push_back(cpu_seconds() - start);
      assignments = engine.satisfying(f);
      // Long workloads are not worth five runs.
      if (times.back() > 5.0) break;
    }
    std::sort(times.begin(), times.end());
    std::printf("%s %.6f %.17g\n", w.name.c_str(), times[times.size() / 2],
                assignments);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace engine_workloads
