// Cubes of literal values, built once per distinct set of values.
//
// Many cases of one state, and of the states after it, lead to the same next
// state: its cube is looked up by the values instead of being built again,
// literal by literal, every time.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "bdd/vorbel.h"

class literal_cubes {
public:
  // Variables from index first_variable on, one per character of a value
  // string.
  literal_cubes(vorbel_manager* manager, long first_variable);

  // values[k] is '1' for the positive literal of variable first_variable +
  // k, '0' for its negative literal, any other character to leave the
  // variable out.
  const bdd& cube(const std::string& values);

private:
  bdd build(const std::string& values);

  vorbel_manager* manager_;
  long first_variable_;
  std::unordered_map<std::string, bdd> cubes_;
  // The cubes of up to kPackedValues values, by their values packed two
  // bits each, with their number above them: looked up once for every case
  // listed, where hashing the string cost a tenth of a violating case.
  static constexpr std::size_t kPackedValues = 28;
  std::unordered_map<uint64_t, bdd> packed_cubes_;
};
