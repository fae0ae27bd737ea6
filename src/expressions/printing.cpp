// Text forms of an equation, of a forest and of the forest's statistics.
//
// Right members are written as sums of products, " + " between products,
// " * " between literals and "!" before a negative literal. Nothing here is
// read back: these texts serve diagnostics.
#include <ostream>

#include "expressions/Bddexpression.h"
#include "expressions/Bddexpressionwood.h"
#include "expressions/forest_checks.h"

namespace {

using forest_checks::is_set;

// Closes every form of an equation that has a forest: the weight, then the user type.
void write_weight(std::ostream& os, const Bddexpression& e) {
  os << "  weight: " << e.weight << " usertype: " << e.user_type;
}

// A missing right member: the definition name of an abstract equation.
void write_undefined_member(std::ostream& os, const Bddexpression& e) {
  // A nonzero abstraction means the equation stands for the definition named by exp_def, written
  // as a call; otherwise the missing member is written as "--".
  if (e.abstraction != 0)
    os << e.exp_def << "()";
  else
    os << "--";
}

void write_indexes(std::ostream& os, const std::list<long>& indexes) {
  for (long j : indexes) os << j << " ";
}

}  // namespace

// Writes the equation's address, name and type, then as much as its forest allows. Without a
// forest only an abstraction is written. Without a manager the left member is "-" and the right
// member takes the undefined form, because naming a variable and writing a sum of products both
// need the manager.
std::ostream& operator<<(std::ostream& os, const Bddexpression& e) {
  os << "(" << static_cast<const void*>(&e) << ") <" << e.name << "> "
     << "[type:" << e.user_type << "]";
  if (e.wood == nullptr) {
    if (e.abstraction != 0) os << "- = " << e.exp_def << "()";
    return os;
  }
  vorbel_manager* manager = e.wood->manager;
  if (manager == nullptr) {
    os << "- = ";
    write_undefined_member(os, e);
    write_weight(os, e);
    return os;
  }
  // A set left member is named through the manager; an unset one is written "-".
  if (is_set(e.bdd_var))
    os << manager->Name_var_by_bdd(e.bdd_var);
  else
    os << "-";
  os << " = ";
  if (is_set(e.bdd_exp)) {
    manager->Print_sop(" + ", " * ", "!", "", os, e.bdd_exp, 1);
    // An equation can hold both a function and an abstraction: the function is printed and the
    // abstraction flagged after it.
    if (e.abstraction != 0)
      os << "warning ABSTRACTION by " << e.exp_def << "()!";
  } else {
    write_undefined_member(os, e);
  }
  write_weight(os, e);
  return os;
}

// Lists each level from 0 to nb_level with the indexes whose early date, then whose late date,
// equals it. Variables with no equation are skipped on both lines, although late_dates holds a
// value for them. The two date orderings follow.
std::ostream& Bddexpressionwood::stat(std::ostream& os) const {
  long manager_vars = manager == nullptr ? 0 : manager->var_count;
  os << "wood Bddexpression statistics:" << std::endl
     << "  - adress: " << static_cast<const void*>(this) << std::endl
     << "  - bbd variables number of the bdd manager: " << manager_vars
     << std::endl
     << "  - variables number used : " << nb_bdd_vars << std::endl;
  // The tables cover nb_bdd_vars variables; a different manager count means the manager gained
  // variables that update_bdd_vars has not yet taken in.
  if (manager_vars != nb_bdd_vars)
    os << "INTERNAL ERROR: bdd variables number doesn't corresponding !!!"
       << std::endl;
  os << "  - arrays's length  : " << length << std::endl
     << "  - expression ids set " << exp_ids << std::endl
     << "  - nb levels " << nb_level << std::endl;
  for (long level = 0; level <= nb_level; ++level) {
    os << "      level: " << level << std::endl << "        early date: ";
    for (long j = 0; j < nb_bdd_vars; ++j)
      if (exp_table[j] != nullptr && exp_table[j]->early_date == level)
        os << j << " ";
    os << std::endl << "        late date: ";
    for (long j = 0; j < nb_bdd_vars; ++j)
      if (exp_table[j] != nullptr && late_dates[j] == level) os << j << " ";
    os << std::endl;
  }
  os << std::endl << "   earliest date sorting:" << std::endl;
  write_indexes(os, earliest_sort());
  os << std::endl << std::endl << "   latest date sorting:" << std::endl;
  write_indexes(os, latest_sort());
  os << std::endl << std::endl;
  return os;
}

// stat first, then one line per variable. A variable with an equation gets the equation, its early
// and late dates and the indexes it reads. A variable without one gets its manager name and a date
// pair whose early date is written as 0. Every line ends with the equations that read the
// variable.
std::ostream& operator<<(std::ostream& os, const Bddexpressionwood& w) {
  w.stat(os);
  os << "Equations list:" << std::endl;
  for (long i = 0; i < w.nb_bdd_vars; ++i) {
    os << i << ": ";
    const Bddexpression* e = w.exp_table[i];
    if (e != nullptr) {
      os << *e << " dates (" << e->early_date << "," << e->getLateDate() << ")"
         << " from vars " << e->dependances;
    } else {
      os << w.manager->Name_var_by_index(i) << " = - dates (0,"
         << w.late_dates[i] << ")";
    }
    os << "  to vars " << w.users[i] << std::endl;
  }
  return os;
}
