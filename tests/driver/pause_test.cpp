// The length of the program's own pause, in whole milliseconds.
#include "driver/pause.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

TEST(pause_milliseconds, is_the_duration_in_whole_milliseconds_plus_one) {
  const std::vector<std::pair<int, int>> cases = {
      {0, 1}, {999, 1}, {1000, 2}, {1999, 2}, {250000, 251}};
  for (const auto& [microseconds, milliseconds] : cases)
    EXPECT_EQ(orvane::pause_milliseconds(microseconds), milliseconds)
        << microseconds;
}

}  // namespace
