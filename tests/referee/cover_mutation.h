// Mutants of a BLIF file: one literal of one cover row flipped (0 to 1 or 1
// to 0), everything else kept byte for byte.
#pragma once

#include <string>
#include <vector>

// Where a literal can be flipped: the line (from 0) of a cover row and the
// column of a 0 or 1 in its input part.
struct literal_position {
  std::size_t line;
  std::size_t column;
};

// Every flippable literal of the file, in file order.
std::vector<literal_position> flippable_literals(const std::string& blif);

// The file with the literal at `position` flipped.
std::string flip_literal(const std::string& blif,
                         const literal_position& position);

// `count` positions spread evenly over the flippable literals (fewer when
// the file has fewer), so that every run picks the same mutants.
std::vector<literal_position> chosen_literals(const std::string& blif,
                                              std::size_t count);
