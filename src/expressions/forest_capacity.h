// The capacity of a forest: its tables hold at most 2^29 variables. A
// forest built over a manager with more variables, or grown past that,
// throws forest_capacity_exceeded; its text is the message for the user,
// and the equivalence run ends on it like on any file it cannot check.
#pragma once

#include <stdexcept>
#include <string>

constexpr long forest_max_variables = 1L << 29;

class forest_capacity_exceeded : public std::length_error {
public:
  explicit forest_capacity_exceeded(const std::string& message)
      : std::length_error(message) {}
};
