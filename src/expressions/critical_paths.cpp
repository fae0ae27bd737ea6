// Critical-path walks over the dependency graph, and the substitution of an
// equation into its readers.
//
// The downward walk follows readers, the upward walk the variables read; both
// count equation weights and stop descending at a depth of nb_bdd_vars, which
// only a combinational cycle reaches. There the upward walk substitutes the
// equation it stands on into its readers, so that going around the cycle
// ends in an equation reading its own variable: a fatal error.
#include "Bddexpressionwood.h"

#include <cstdlib>
#include <iostream>

#include "Bddexpression.h"

namespace {

bool in_range(const Bddexpressionwood& w, long index) {
  return index >= 0 && index < w.nb_bdd_vars;
}

}  // namespace

long Bddexpressionwood::down_critical_path(long index, long depth, long w) {
  if (!in_range(*this, index)) return w;
  long best = 0;
  for (long u : users[index]) {
    if (!in_range(*this, u) || exp_table[u] == nullptr) continue;
    if (depth < nb_bdd_vars) {
      long below = down_critical_path(u, depth + 1, exp_table[u]->weight);
      if (below > best) best = below;
    } else {
      std::cerr << "WARNING in Bddexpressionwood::down_critical_path():"
                << std::endl
                << "   possible infinite recursion due to a signals cycle"
                << std::endl;
    }
  }
  return w + best;
}

long Bddexpressionwood::up_critical_path(long index, long depth, long w) {
  if (!in_range(*this, index) || exp_table[index] == nullptr) return w;
  Bddexpression* e = exp_table[index];
  std::set<long> read = e->dependances;
  long c = e->weight;
  long best = c;
  if (depth >= nb_bdd_vars) useless_local(index);
  for (long d : read) {
    if (!in_range(*this, d) || exp_table[d] == nullptr) continue;
    long above = up_critical_path(d, depth + 1, c);
    if (above > best) best = above;
  }
  return w + best;
}

void Bddexpressionwood::useless_local(long b) {
  if (!in_range(*this, b)) return;
  Bddexpression* e = exp_table[b];
  if (e == nullptr || users[b].empty() || e->dependances.empty()) return;
  e->internal_build_dependances();
  if (e->dependances.count(b) != 0) {
    std::cerr << "ERROR: detected self-dependance about variable : " << b
              << " !!!" << std::endl
              << "in associated expression: " << *e << std::endl
              << std::endl
              << "in associated wood:" << std::endl
              << *this << std::endl;
    std::exit(1);
  }
  for (long d : e->dependances) {
    if (!in_range(*this, d)) continue;
    users[d].erase(b);
    std::set<long> without_equation;
    for (long u : users[b]) {
      Bddexpression* reader = in_range(*this, u) ? exp_table[u] : nullptr;
      if (reader == nullptr) {
        without_equation.insert(u);
      } else if (e->bdd_exp.node() != nullptr) {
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
