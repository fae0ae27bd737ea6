// Death tests of the engine's assertions. An internal inconsistency (a null
// or foreign handle, a broken order, a non-cube where a cube is required) is
// checked by assert(), so these tests run only in builds that keep
// assertions (the sanitizer build); elsewhere the violating call is never
// made.
#pragma once

#include <gtest/gtest.h>

#include <string>

#ifdef NDEBUG
#define SKIP_WITHOUT_ASSERTIONS() \
  GTEST_SKIP() << "assert() is off in this build"
#else
#define SKIP_WITHOUT_ASSERTIONS() static_cast<void>(0)
#endif

// The regular expression of a failed assertion on `condition` (its text as
// written in the source, without regex metacharacters).
inline std::string failed_assertion(const std::string& condition) {
  return "Assertion .+" + condition + ".+ failed";
}
