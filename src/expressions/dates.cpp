// Early and late dates of a forest.
//
// The early date of an equation is the length of the longest chain of
// equations leading to it; the late date of a variable the length of the
// longest chain of readers above it. Both propagations only ever raise a
// date, and stop where it is not raised; around a combinational cycle they
// stop once nb_level exceeds twice the number of variables.
#include "Bddexpressionwood.h"

#include <iostream>

#include "Bddexpression.h"
#include "forest_checks.h"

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
          std::cerr << "ERREUR dans compute_date(): nombre de variables trop grand :"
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
      std::set<long> read = e->dependances;
      for (long v : read)
        if (v < nb_bdd_vars) late_propagation(v, e->getLateDate() + 1);
    }
  }
  return nb_level;
}

void Bddexpressionwood::early_propagation(long index, long depth) {
  if (!in_tables(*this, index)) return;
  Bddexpression* e = exp_table[index];
  if (e == nullptr || e->early_date >= depth) return;
  e->early_date = static_cast<int>(depth);
  if (nb_level < depth + 1) nb_level = static_cast<int>(depth + 1);
  if (nb_level > 2L * nb_bdd_vars) return;
  for (long u : users[index])
    if (u < nb_bdd_vars) early_propagation(u, depth + 1);
}

void Bddexpressionwood::late_propagation(long index, long depth) {
  if (!in_tables(*this, index)) return;
  if (late_dates[index] >= depth && late_dates[index] != 0) return;
  late_dates[index] = static_cast<int>(depth);
  if (nb_level < depth + 1) nb_level = static_cast<int>(depth + 1);
  Bddexpression* e = exp_table[index];
  if (e == nullptr || nb_level > 2L * nb_bdd_vars) return;
  std::set<long> read = e->dependances;
  for (long v : read)
    if (v < nb_bdd_vars) late_propagation(v, depth + 1);
}
