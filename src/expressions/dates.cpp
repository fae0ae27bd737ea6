// Early and late dates of a forest.
//
// The early date of an equation is the length of the longest chain of
// equations leading to it; the late date of a variable the length of the
// longest chain of readers above it. Both propagations only ever raise a
// date, and stop where it is not raised; around a combinational cycle they
// stop once nb_level exceeds twice the number of variables.
#include "expressions/Bddexpressionwood.h"

#include <iostream>
#include <set>
#include <vector>

#include "expressions/Bddexpression.h"
#include "expressions/forest_checks.h"

using forest_checks::in_tables;

long Bddexpressionwood::compute_dates() {
  update_bdd_vars();
  // Computed once: a copy carries its source's dates and nb_level.
  if (nb_level != 0 || nb_bdd_vars <= 0) return nb_level;
  for (long i = 0; i < nb_bdd_vars; ++i) late_dates[i] = 0;
  for (long k = 0; k < nb_bdd_vars; ++k) {
    Bddexpression* e = exp_table[k];
    if (!users[k].empty()) {
      for (long u : users[k]) {
        if (u >= nb_bdd_vars) {
          std::cerr
              << "ERREUR dans compute_date(): nombre de variables trop grand :"
              << u << ">= " << nb_bdd_vars << std::endl;
          continue;
        }
        // Read at each reader: around a cycle k's own date may have climbed.
        early_propagation(u, e != nullptr ? e->early_date + 1 : 1);
      }
    } else if (e != nullptr && e->early_date >= nb_level) {
      nb_level = e->early_date + 1;
    }
    if (e != nullptr) {
      const index_set read = e->dependances;
      for (long v : read)
        if (v < nb_bdd_vars) late_propagation(v, e->getLateDate() + 1);
    }
  }
  return nb_level;
}

// Both propagations follow chains of equations as deep as the circuit's
// logic, so they keep their own stack instead of the call stack; each frame
// walks its neighbours in ascending order, as a recursive walk would.
namespace {

struct propagation_frame {
  index_set::const_iterator next;
  index_set::const_iterator end;
  long depth;
};

// The walk of both propagations: `raise(i, d)` raises the date of i to d
// and returns the signals whose dates are then to be raised to d + 1, or
// null where the walk stops. Only signals below `limit` are raised.
template <class Raise>
void propagate(long index, long depth, long limit, Raise raise) {
  std::vector<propagation_frame> stack;
  const auto visit = [&stack, &raise](long i, long d) {
    if (const index_set* next = raise(i, d))
      stack.push_back({next->begin(), next->end(), d});
  };
  visit(index, depth);
  while (!stack.empty()) {
    propagation_frame& top = stack.back();
    if (top.next == top.end) {
      stack.pop_back();
      continue;
    }
    const long n = *top.next++;
    const long d = top.depth + 1;
    if (n < limit) visit(n, d);
  }
}

}  // namespace

void Bddexpressionwood::early_propagation(long index, long depth) {
  // Raises the early date of the equation at i; its readers follow.
  propagate(index, depth, nb_bdd_vars,
            [this](long i, long d) -> const index_set* {
              if (!in_tables(*this, i)) return nullptr;
              Bddexpression* e = exp_table[i];
              if (e == nullptr || e->early_date >= d) return nullptr;
              e->early_date = static_cast<int>(d);
              if (nb_level < d + 1) nb_level = static_cast<int>(d + 1);
              if (nb_level > 2L * nb_bdd_vars) return nullptr;
              return &users[i];
            });
}

void Bddexpressionwood::late_propagation(long index, long depth) {
  // Raises the late date of the variable at i; what its equation reads
  // follows.
  propagate(index, depth, nb_bdd_vars,
            [this](long i, long d) -> const index_set* {
              if (!in_tables(*this, i)) return nullptr;
              if (late_dates[i] >= d && late_dates[i] != 0) return nullptr;
              late_dates[i] = static_cast<int>(d);
              if (nb_level < d + 1) nb_level = static_cast<int>(d + 1);
              Bddexpression* e = exp_table[i];
              if (e == nullptr || nb_level > 2L * nb_bdd_vars) return nullptr;
              return &e->dependances;
            });
}
