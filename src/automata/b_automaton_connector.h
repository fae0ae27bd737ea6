// b_automaton_connector: one wire of a composition, from an output of one
// part to an input of another. Positions are those of the parts array and of
// each part's own output and input tables; -1 means unset.
#pragma once

#include <cstdint>

struct b_automaton_connector {
  int32_t from_automaton = -1;
  int32_t from_output = -1;
  int32_t to_automaton = -1;
  int32_t to_input = -1;
};
