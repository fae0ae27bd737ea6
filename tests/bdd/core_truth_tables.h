// Truth tables of functions over at most eight variables, for checking the
// engine's operators against plain bit arithmetic.
#pragma once

#include <bitset>
#include <cstdint>
#include <random>
#include <string>

#include "bdd/vorbel_internal.h"

namespace core_testing {

// Bit k holds the function's value where the variable at index i takes bit i
// of k.
using Table = std::bitset<256>;

inline bool value_at(const bdd& f, unsigned assignment) {
  const vorbel_manager* m = f.manager_ref();
  int link = f.link_type();
  const bdd_node* node = f.node();
  while (node->var_id >= 0) {
    if (assignment >> bdd_state(*m).index_of_id[node->var_id] & 1) {
      node = node->then_node;
    } else {
      link *= node->else_link;
      node = node->else_node;
    }
  }
  return link == 1;
}

inline Table table_of(const bdd& f) {
  Table table;
  for (unsigned k = 0; k < 256; ++k) table[k] = value_at(f, k);
  return table;
}

inline Table variable_table(int index) {
  Table table;
  for (unsigned k = 0; k < 256; ++k) table[k] = (k >> index) & 1;
  return table;
}

// A function and its table, built together from a random expression.
// The variables of a seeded random check: 1 to 8 of them, named v0, v1, ...
// Returns how many.
inline int declare_seeded_variables(vorbel_manager& m, uint32_t seed) {
  const int variables = 1 + static_cast<int>(seed % 8);
  for (int i = 0; i < variables; ++i) m.New_var_last("v" + std::to_string(i));
  return variables;
}

struct Sample {
  bdd f;
  Table table;
};

class RandomFunctions {
public:
  RandomFunctions(vorbel_manager& manager, int variables, uint32_t seed)
      : m_(manager), variables_(variables), random_(seed) {}

  Sample next(int depth) {
    if (depth == 0 || pick(5) == 0) return leaf();
    switch (pick(5)) {
      case 0: {
        Sample a = next(depth - 1);
        return {m_.Bdd_not(a.f), ~a.table};
      }
      case 1: {
        Sample a = next(depth - 1), b = next(depth - 1);
        return {m_.Bdd_and(a.f, b.f), a.table & b.table};
      }
      case 2: {
        Sample a = next(depth - 1), b = next(depth - 1);
        return {m_.Bdd_or(a.f, b.f), a.table | b.table};
      }
      case 3: {
        Sample a = next(depth - 1), b = next(depth - 1);
        return {m_.Bdd_xor(a.f, b.f), a.table ^ b.table};
      }
      default: {
        Sample c = next(depth - 1), a = next(depth - 1), b = next(depth - 1);
        return {m_.Bdd_ite(c.f, a.f, b.f),
                (c.table & a.table) | (~c.table & b.table)};
      }
    }
  }

  int variable() { return pick(variables_); }

private:
  Sample leaf() {
    if (pick(12) == 0)
      return pick(2) ? Sample{m_.Bdd_one(), Table().set()}
                     : Sample{m_.Bdd_zero(), Table()};
    const int index = variable();
    return {m_.Bdd_var_by_index(index), variable_table(index)};
  }

  int pick(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
  }

  vorbel_manager& m_;
  int variables_;
  std::mt19937 random_;
};

}  // namespace core_testing
