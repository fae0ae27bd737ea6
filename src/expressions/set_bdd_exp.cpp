// Replacing the right member of an equation of a forest.
//
// The forest's readers are rewired to the new right member. setBddExp also
// walks the critical paths through the equation, which serve as a check
// that the new member closes no combinational cycle: around one, the upward
// walk substitutes equations into their readers until one reads its own
// variable, which is asserted against. A caller whose equations may hold a
// cycle that a later check reports (the product of two automata, sorted
// afterwards) rewires with replace_right_member, which walks nothing.
#include "expressions/Bddexpression.h"

#include <iostream>

#include "expressions/Bddexpressionwood.h"
#include "expressions/forest_checks.h"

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
  const long a = swap_right_member(f);
  wood->down_critical_path(a, 0, 0);
  const index_set read = dependances;
  for (long v : read) {
    if (in_tables(*wood, a) && in_tables(*wood, v)) wood->users[v].insert(a);
    wood->up_critical_path(a, 0, 1);
  }
}

void Bddexpression::replace_right_member(const bdd& f) {
  if (wood == nullptr || wood->manager == nullptr) {
    setBddExp(f);
    return;
  }
  const long a = swap_right_member(f);
  for (long v : dependances)
    if (in_tables(*wood, a) && in_tables(*wood, v)) wood->users[v].insert(a);
}

long Bddexpression::swap_right_member(const bdd& f) {
  const long a = wood->manager->Index_var_by_bdd(bdd_var);
  for (long v : dependances)
    if (in_tables(*wood, v)) wood->users[v].erase(a);
  bdd_exp = f;
  abstraction = 0;
  build_normal_dependances();
  return a;
}
