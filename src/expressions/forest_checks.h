// Checks shared by the forest's own sources (not part of the folder's
// interface): whether a handle names a function, whether an index lies in a
// forest's tables, and the equation at an index.
#pragma once

#include "expressions/Bddexpression.h"
#include "expressions/Bddexpressionwood.h"

namespace forest_checks {

// Manager and node both set: not the empty handle.
inline bool is_set(const bdd& f) {
  return f.manager_ref() != nullptr && f.node() != nullptr;
}

inline bool in_tables(const Bddexpressionwood& w, long index) {
  return index >= 0 && index < w.nb_bdd_vars;
}

// The equation of the variable at index; null outside the tables.
inline Bddexpression* equation_at(const Bddexpressionwood& w, long index) {
  return in_tables(w, index) ? w.exp_table[index] : nullptr;
}

}  // namespace forest_checks
