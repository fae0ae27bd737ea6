// Forest construction, growth of its tables with the manager's variables,
// and the registration of equations.
//
// The three tables (equations, users, late dates) are as long as `length`, a
// power of two; the first `nb_bdd_vars` entries are meaningful.
#include "expressions/Bddexpressionwood.h"

#include <iostream>

#include "expressions/Bddexpression.h"
#include "expressions/forest_capacity.h"

namespace {

// Both the constructor and update_bdd_vars refuse a forest whose tables would need more variables
// than this.
const long max_table_length = forest_max_variables;

// A forest without a manager counts as having no variables, so its tables keep length 1.
long manager_var_count(const vorbel_manager* m) {
  return m == nullptr ? 0 : m->var_count;
}

void learn_error(const char* reason) {
  std::cerr << "INTERNAL ERROR in Bddexpressionwood::learn_expression():"
            << std::endl
            << reason << std::endl
            << std::endl;
}

}  // namespace

// length starts at 1 and doubles until it covers the manager's count: 5 variables give 8, and 0
// give 1. The limit is checked against the count, before rounding.
Bddexpressionwood::Bddexpressionwood(vorbel_manager* m)
    : common_bdd_manager(0),
      manager(m),
      nb_bdd_vars(0),
      length(1),
      nb_level(0) {
  long count = manager_var_count(m);
  if (count > max_table_length) {
    throw forest_capacity_exceeded(
        "in Bddexpression: Nb bdd vars reached!\nprogram aborted ...");
  }
  nb_bdd_vars = static_cast<int>(count);
  while (length < count) length *= 2;
  exp_table.assign(length, nullptr);
  users.assign(length, index_set());
  late_dates.assign(length, 0);
}

Bddexpressionwood::~Bddexpressionwood() {
  // Equations hold handles on the manager's nodes: they go first.
  for (Bddexpression* e : exp_table) delete e;
  // The manager is deleted only when common_bdd_manager is 0, that is, when the forest owns it
  // rather than sharing another forest's.
  if (common_bdd_manager == 0) delete manager;
}

// Raises nb_bdd_vars to the manager's count and never lowers it. The tables grow only when the
// count passes length, by doubling: length 8 and 11 variables give 16. Each equation rebuilds its
// dependances only after such a growth.
void Bddexpressionwood::update_bdd_vars() {
  long n = manager_var_count(manager);
  if (n <= nb_bdd_vars) return;
  if (n > length) {
    long grown = length;
    while (grown < n) grown *= 2;
    if (grown > max_table_length) {
      throw forest_capacity_exceeded(
          "in Bddexpressionwood: Nb bdd vars reached!\nprogram aborted ...");
    }
    length = static_cast<int>(grown);
    exp_table.resize(length, nullptr);
    users.resize(length);
    late_dates.resize(length, 0);
    for (long i = 0; i < nb_bdd_vars; ++i)
      if (exp_table[i] != nullptr) exp_table[i]->internal_build_dependances();
  }
  // Entries from the old count up to the new one start with no equation, no readers and date 0,
  // whether or not the tables were resized.
  for (long i = nb_bdd_vars; i < n; ++i) {
    exp_table[i] = nullptr;
    users[i].clear();
    late_dates[i] = 0;
  }
  nb_bdd_vars = static_cast<int>(n);
}

bdd Bddexpressionwood::New_var_last(const std::string& name) {
  bdd var = manager->New_var_last(name);
  update_bdd_vars();
  return var;
}

// Registers e at the index of its left member, looked up through e's own forest's manager. i stays
// -3, and is rejected as negative, when e has no forest or manager. Replacing an equation moves
// its users entries from the old reads to the new ones, while a first equation at i enters
// exp_ids. Reads at or past nb_bdd_vars are not recorded. nb_level only grows, to cover e's early
// date and the index's late date.
void Bddexpressionwood::learn_expression(Bddexpression* e) {
  if (e == nullptr) {
    learn_error("no expression !!!");
    return;
  }
  long i = -3;
  if (e->wood != nullptr && e->wood->manager != nullptr)
    i = e->wood->manager->Bdd_if_index(e->bdd_var);
  if (i < 0) {
    learn_error("no left member in expression");
    return;
  }
  if (i >= manager_var_count(manager)) {
    learn_error("bdd variable doesn't exist in Bdd manager");
    return;
  }
  // The index may belong to a variable the manager gained since the last update; growing first
  // keeps exp_table[i] in range.
  if (i >= nb_bdd_vars) update_bdd_vars();
  Bddexpression* previous = exp_table[i];
  if (previous == e) return;
  if (previous != nullptr) {
    for (long v : previous->dependances)
      if (v < nb_bdd_vars) users[v].erase(i);
  } else {
    exp_ids.insert(i);
  }
  exp_table[i] = e;
  for (long v : e->dependances)
    if (v < nb_bdd_vars) users[v].insert(i);
  if (nb_level < e->early_date) nb_level = e->early_date;
  if (nb_level < late_dates[i]) nb_level = late_dates[i];
}

int Bddexpressionwood::exp_number() const {
  return static_cast<int>(exp_ids.size());
}

int Bddexpressionwood::Nb_bdd_vars() const { return nb_bdd_vars; }

Bddexpression** Bddexpressionwood::Exp_table() { return exp_table.data(); }

// k counts the registered equations in ascending index order from 0: with exp_ids {2,5,9}, exp(1)
// is the equation at 5. Null entries are skipped, so a k below exp_number can still find nothing.
Bddexpression* Bddexpressionwood::exp(int k) {
  if (k >= exp_number()) {
    std::cerr << "ERROR in Bddexpressionwood::exp(): " << k << " bad number ..."
              << std::endl
              << "possible: " << exp_ids << std::endl;
    return nullptr;
  }
  if (k < 0) return nullptr;
  // Every non-null entry of the table has its index in exp_ids.
  int count = 0;
  for (long i : exp_ids) {
    if (exp_table[i] == nullptr) continue;
    if (++count == k + 1) return exp_table[i];
  }
  return nullptr;
}

// Rebuilds every users set from scratch. All are cleared first, then each equation recomputes what
// it reads and joins the users of each index below nb_bdd_vars.
void Bddexpressionwood::internal_global_build_dependances() {
  for (long i = 0; i < nb_bdd_vars; ++i) users[i].clear();
  for (long i = 0; i < nb_bdd_vars; ++i) {
    Bddexpression* e = exp_table[i];
    if (e == nullptr) continue;
    e->internal_build_dependances();
    for (long v : e->dependances)
      if (v < nb_bdd_vars) users[v].insert(i);
  }
}
