// The forest copy: every equation copied into the new forest, dates and
// readers kept.
//
// With common_bdd_manager 1 the copy shares its source's manager (the working
// copies of next-state evaluation); with 0 it gets and owns a manager copy,
// into which every function is carried.
#include "expressions/Bddexpressionwood.h"

#include "expressions/Bddexpression.h"

namespace {

vorbel_manager* manager_of_copy(const Bddexpressionwood* src) {
  if (src->common_bdd_manager == 1 || src->manager == nullptr)
    return src->manager;
  return new vorbel_manager(src->manager);
}

}  // namespace

Bddexpressionwood::Bddexpressionwood(Bddexpressionwood* src)
    : common_bdd_manager(src->common_bdd_manager),
      manager(manager_of_copy(src)),
      exp_ids(src->exp_ids),
      nb_bdd_vars(manager == nullptr ? 0 : manager->var_count),
      length(src->length),
      nb_level(src->nb_level) {
  // The source's length, unless its manager has outgrown its tables.
  while (length < nb_bdd_vars) length *= 2;
  exp_table.assign(length, nullptr);
  users.assign(length, index_set());
  late_dates.assign(length, 0);
  for (long i = 0; i < nb_bdd_vars && i < src->length; ++i) {
    if (src->exp_table[i] != nullptr)
      exp_table[i] = new Bddexpression(this, *src->exp_table[i]);
    users[i] = src->users[i];
    late_dates[i] = src->late_dates[i];
  }
}
