// Simplification of a forest under an assumption: restriction of every right
// member, propagation of the constants that appear, and the choice of the
// next case to split on.
//
// These operations change the forest; next-state evaluation applies them to
// working copies only. During constants propagation the users sets of the
// variables not propagated go stale; they are rebuilt once at the end.
#include "expressions/Bddexpressionwood.h"

#include <algorithm>

#include "expressions/Bddexpression.h"
#include "expressions/forest_checks.h"

namespace {

using forest_checks::is_set;

bool is_kept(const std::list<int>& kept, int type) {
  return std::find(kept.begin(), kept.end(), type) != kept.end();
}

}  // namespace

void Bddexpressionwood::constants_propagation(std::list<int>& kept) {
  std::set<long> removed;
  bool propagated = true;
  while (propagated) {
    propagated = false;
    for (long i : exp_ids) {
      Bddexpression* e = exp_table[i];
      if (e == nullptr || users[i].empty() || e->abstraction != 0) continue;
      if (!is_set(e->bdd_exp)) continue;
      bdd literal;
      if (manager->Bdd_is_tautology(e->bdd_exp, 1))
        literal = manager->Bdd_var_by_index(i);
      else if (manager->Bdd_is_tautology(e->bdd_exp, 0))
        literal = manager->Bdd_not(manager->Bdd_var_by_index(i));
      else
        continue;
      std::set<long> without_equation;
      for (long u : users[i]) {
        Bddexpression* reader = exp_table[u];
        if (reader == nullptr) {
          without_equation.insert(u);
        } else if (reader->abstraction == 0) {
          reader->bdd_exp = manager->Bdd_reduce(reader->bdd_exp, literal);
          reader->internal_build_dependances();
        }
      }
      for (long u : without_equation) users[i].erase(u);
      propagated = true;
      if (!is_kept(kept, e->user_type)) {
        delete e;
        exp_table[i] = nullptr;
        removed.insert(i);
      }
      users[i].clear();
    }
  }
  for (long i : removed) exp_ids.erase(i);
  internal_global_build_dependances();
}

void Bddexpressionwood::reduce_expressions(const bdd& c, std::list<int>& kept) {
  for (long i : exp_ids) {
    Bddexpression* e = exp_table[i];
    if (e == nullptr || !is_set(e->bdd_exp)) continue;
    std::set<long> before = e->set_of_index_used_variables();
    e->bdd_exp = manager->Bdd_reduce(e->bdd_exp, c);
    e->build_normal_dependances();
    std::set<long> after = e->set_of_index_used_variables();
    if (after == before) continue;
    for (long v : after)
      if (before.count(v) == 0 && v >= 0 && v < nb_bdd_vars) users[v].insert(i);
    for (long v : before)
      if (after.count(v) == 0 && v >= 0 && v < nb_bdd_vars) users[v].erase(i);
  }
  constants_propagation(kept);
}

bdd Bddexpressionwood::reduce_proposition_by_assertion() {
  for (long i : latest_sort()) {
    Bddexpression* e = exp_table[i];
    // An abstract equation has no function to split on.
    if (e == nullptr || !is_set(e->bdd_exp)) continue;
    if (!manager->Bdd_is_tautology(e->bdd_exp))
      return manager->Bdd_one_implicant(e->bdd_exp);
  }
  return manager->Bdd_one();
}
