// The names observateur_equivalence gives the two circuits' signals in the
// product: a signal x of circuit P becomes the product signal P_x.
#pragma once

#include <string>

inline const std::string first_part = "autom1";
inline const std::string second_part = "autom2";

// The product's name of a circuit's signal: the circuit's prefix, `_`, the
// signal's own name.
inline std::string product_name(const std::string& part,
                                const std::string& name) {
  std::string joined = part;
  joined += '_';
  joined += name;
  return joined;
}
