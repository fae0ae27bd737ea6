// Replacing the right member of an equation of a forest.
//
// The forest's readers are rewired to the new right member, and the two
// critical-path walks serve as the cycle check: a new right member that
// closes a combinational cycle through the equation ends in the
// self-dependence error of the upward walk.
#include "Bddexpression.h"

#include <iostream>

#include "Bddexpressionwood.h"
#include "forest_checks.h"

using forest_checks::in_tables;

void Bddexpression::setBddExp(const bdd& f) {
  if (wood == nullptr) {
    std::cerr << "In Bddexpression::setBddExp(): " << std::endl
              << "   no wood defined! Aborted  ..." << std::endl;
    return;
  }
  if (wood->manager == nullptr) {
    bdd_exp = f;
    abstraction = 0;
    return;
  }
  long a = wood->manager->Index_var_by_bdd(bdd_var);
  for (long v : dependances)
    if (in_tables(*wood, v)) wood->users[v].erase(a);
  bdd_exp = f;
  abstraction = 0;
  build_normal_dependances();
  wood->down_critical_path(a, 0, 0);
  std::set<long> read = dependances;
  for (long v : read) {
    if (in_tables(*wood, a) && in_tables(*wood, v)) wood->users[v].insert(a);
    wood->up_critical_path(a, 0, 1);
  }
}
