// Construction and copies of an equation, its dependances and the late date
// of the variable it defines.
//
// An equation built with a forest registers itself there; one built without
// a forest is abstract: both handles empty, nothing registered.
#include "expressions/Bddexpression.h"

#include <iostream>
#include <vector>

#include "expressions/Bddexpressionwood.h"
#include "expressions/forest_checks.h"

namespace {

using forest_checks::is_set;

bool has_manager(const Bddexpressionwood* wood) {
  return wood != nullptr && wood->manager != nullptr;
}

std::string name_of_variable(Bddexpressionwood* wood, const bdd& var) {
  if (!has_manager(wood)) return "";
  return wood->manager->Name_var_by_bdd(var);
}

// f carried into the manager `to`; f itself when it is already there (the
// transfer would rebuild the very same nodes) or empty.
bdd carried(vorbel_manager* to, const bdd& f) {
  if (!is_set(f) || f.manager_ref() == to) return f;
  return Bdd_isomorphe(to, f.manager_ref(), f);
}

}  // namespace

Bddexpression::Bddexpression(const std::string& name, Bddexpressionwood* wood,
                             const bdd& var, const bdd& exp, long early,
                             long late)
    : Bddexpression(name, wood, var, exp, early, late, 0) {}

// The steps run in a fixed order. build_normal_dependances first extends the forest's tables to
// the manager and fills dependances. learn_expression then records those reads in users. Only
// after that is the late date written, against the table length just updated.
Bddexpression::Bddexpression(const std::string& name, Bddexpressionwood* wood,
                             const bdd& var, const bdd& exp, long early,
                             long late, int type)
    : wood(wood),
      name(name),
      abstraction(wood == nullptr ? 1 : 0),
      weight(1),
      early_date(static_cast<int>(early)),
      user_type(type) {
  if (wood == nullptr) return;
  bdd_var = var;
  bdd_exp = exp;
  build_normal_dependances();
  wood->learn_expression(this);
  // The late date is stored only for an index inside the tables. An empty left member, or an index
  // the manager reports outside them, leaves late_dates unchanged without a message.
  if (is_set(bdd_var) && wood->manager != nullptr) {
    long i = wood->manager->Bdd_if_index(bdd_var);
    if (i >= 0 && i < wood->nb_bdd_vars) wood->late_dates[i] = late;
  }
}

// The name comes from the manager. Without a forest or a manager it is empty, and the equation is
// abstract.
Bddexpression::Bddexpression(Bddexpressionwood* wood, const bdd& var,
                             const bdd& exp, long early, long late)
    : Bddexpression(name_of_variable(wood, var), wood, var, exp, early, late,
                    0) {}

// abstraction starts at 1, so without a manager the copy keeps e's name, weight and dependances
// but has empty handles. With one, bdd_exp is copied only from a non-abstract e, and its
// dependances are then recomputed rather than copied.
Bddexpression::Bddexpression(const Bddexpression& e)
    : wood(e.wood),
      name(e.name),
      abstraction(1),
      exp_def(e.exp_def),
      weight(e.weight),
      dependances(e.dependances),
      early_date(e.early_date),
      user_type(e.user_type) {
  if (!has_manager(wood)) return;
  abstraction = e.abstraction;
  bdd_var = e.bdd_var;
  if (abstraction == 0) bdd_exp = e.bdd_exp;
  build_normal_dependances();
}

// The same as the copy constructor, except that both handles are carried into w's manager. For a
// non-abstract e, dependances are recomputed in w's manager, so indexes can differ from e's.
Bddexpression::Bddexpression(Bddexpressionwood* w, Bddexpression& e)
    : wood(w),
      name(e.name),
      abstraction(1),
      exp_def(e.exp_def),
      weight(e.weight),
      dependances(e.dependances),
      early_date(e.early_date),
      user_type(e.user_type) {
  if (!has_manager(wood)) return;
  abstraction = e.abstraction;
  bdd_var = carried(wood->manager, e.bdd_var);
  if (abstraction == 0) bdd_exp = carried(wood->manager, e.bdd_exp);
  build_normal_dependances();
}

Bddexpression::~Bddexpression() = default;

void Bddexpression::internal_build_dependances() {
  // Abstract equations return here, so they keep whatever dependances they already hold, such as
  // those copied from another equation.
  if (abstraction != 0 || !has_manager(wood)) return;
  // One scratch array for every equation: the set copies what it keeps.
  static std::vector<long> indexes;
  wood->manager->indexes_depend_on(bdd_exp, indexes);
  dependances.assign_ascending(indexes.data(), indexes.data() + indexes.size());
}

void Bddexpression::build_normal_dependances() {
  if (wood != nullptr) wood->update_bdd_vars();
  internal_build_dependances();
}

// The defined variable's index is asked of the manager, so without one only the reads are
// returned.
std::set<long> Bddexpression::set_of_index_used_variables() const {
  std::set<long> used(dependances.begin(), dependances.end());
  if (has_manager(wood)) used.insert(wood->manager->Bdd_if_index(bdd_var));
  return used;
}

void Bddexpression::setUserType(int type) { user_type = type; }

// 0 is also the answer when there is no manager, no left member, or an index outside the tables.
// The caller cannot tell that apart from a root's date.
long Bddexpression::getLateDate() const {
  if (!has_manager(wood) || !is_set(bdd_var)) return 0;
  long i = wood->manager->Bdd_if_index(bdd_var);
  if (i < 0 || i >= wood->nb_bdd_vars) return 0;
  return wood->late_dates[i];
}

// Only a missing forest is reported. A missing manager, an empty left member or an out-of-table
// index is ignored silently.
void Bddexpression::setLateDate(long date) {
  if (wood == nullptr) {
    std::cerr
        << "internal error in Bddexpression::setLateDate(): no wood found!"
        << std::endl;
    return;
  }
  if (wood->manager == nullptr || !is_set(bdd_var)) return;
  long i = wood->manager->Bdd_if_index(bdd_var);
  if (i >= 0 && i < wood->nb_bdd_vars) wood->late_dates[i] = date;
}
