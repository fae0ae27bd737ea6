// Cubes of literal values, built once per distinct set of values.
//
// Many cases of one state, and of the states after it, lead to the same next
// state: its cube is looked up by the values instead of being built again,
// literal by literal, every time.
#pragma once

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
  vorbel_manager* manager_;
  long first_variable_;
  std::unordered_map<std::string, bdd> cubes_;
};
