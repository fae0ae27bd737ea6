// Substitution of an equation into its readers.
//
// Afterwards every former reader reads the equation's own inputs instead,
// those inputs list the former readers, and nobody reads the equation, which
// stays in the table. An equation that reads its own variable has no such
// substitution: callers never close a cycle through a forest they rewire.
#include <cassert>

#include "expressions/Bddexpression.h"
#include "expressions/Bddexpressionwood.h"
#include "expressions/forest_checks.h"

using forest_checks::equation_at;
using forest_checks::in_tables;

void Bddexpressionwood::useless_local(long b) {
  if (!in_tables(*this, b)) return;
  Bddexpression* e = exp_table[b];
  if (e == nullptr || users[b].empty() || e->dependances.empty()) return;
  e->internal_build_dependances();
  assert(e->dependances.count(b) == 0 && "an equation reads its own variable");
  for (long d : e->dependances) {
    if (!in_tables(*this, d)) continue;
    users[d].erase(b);
    std::set<long> without_equation;
    for (long u : users[b]) {
      Bddexpression* reader = equation_at(*this, u);
      if (reader == nullptr) {
        without_equation.insert(u);
      } else if (forest_checks::is_set(e->bdd_exp)) {
        reader->bdd_exp =
            manager->Bdd_compose(reader->bdd_exp, e->bdd_var, e->bdd_exp);
        reader->internal_build_dependances();
      }
      users[d].erase(b);
      users[d].insert(u);
    }
    for (long u : without_equation) users[b].erase(u);
  }
  users[b].clear();
}
