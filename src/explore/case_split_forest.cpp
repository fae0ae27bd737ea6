// The working equations of next-state evaluation: restriction, constants
// propagation and the choice of the next split, undone along a trail.
#include "explore/case_split_forest.h"

#include "explore/work_budget.h"

#include <algorithm>

namespace {

bool is_set(const bdd& f) {
  return f.manager_ref() != nullptr && f.node() != nullptr;
}

// The variable indexes a function reads, in ascending order of ids.
template <typename Visit>
void for_each_variable(vorbel_manager* manager, const bdd& f, Visit visit) {
  if (!is_set(f)) return;
  for (const int32_t id : manager->Bdd_support_ids(f))
    visit(manager->Index_of_id(id));
}

// The literals of a cube, from its top variable down: visit(index, literal).
template <typename Visit>
void for_each_cube_literal(vorbel_manager* manager, bdd cube, Visit visit) {
  const bdd zero = manager->Bdd_zero();
  while (!manager->Bdd_is_tautology(cube)) {
    const long index = manager->Bdd_top_index(cube);
    const bdd variable = manager->Bdd_var_by_index(index);
    const bdd then_side = manager->Bdd_then(cube);
    if (then_side == zero) {
      visit(index, manager->Bdd_not(variable));
      cube = manager->Bdd_else(cube);
    } else {
      visit(index, variable);
      cube = then_side;
    }
  }
}

}  // namespace

case_split_forest::case_split_forest(Bddexpressionwood& forest)
    : manager_(forest.manager) {
  const long count = forest.nb_bdd_vars;
  members_.resize(count);
  has_equation_.assign(count, 0);
  readers_.resize(count);
  visited_.assign(count, 0);
  for (const long i : forest.exp_ids) {
    const Bddexpression* e = forest.Exp_table()[i];
    if (e == nullptr || i >= count) continue;
    has_equation_[i] = 1;
    members_[i] = e->bdd_exp;
    for_each_variable(manager_, e->bdd_exp, [&](long v) {
      if (v >= 0 && v < count) readers_[v].push_back(i);
    });
  }
  for (const long i : forest.latest_sort()) latest_order_.push_back(i);
  for (long i = 0; i < count; ++i)
    if (has_equation_[i] != 0 && is_set(members_[i]) &&
        manager_->Bdd_is_tautology(members_[i]))
      forest_constants_.push_back(i);
  late_dates_.assign(forest.late_dates.begin(),
                     forest.late_dates.begin() + count);
  level_count_ = forest.nb_level;
}

bool case_split_forest::mirrors(const Bddexpressionwood& forest) const {
  const long count = static_cast<long>(members_.size());
  if (forest.manager != manager_ || forest.nb_bdd_vars != count ||
      forest.nb_level != level_count_ || !trail_.empty() ||
      !std::equal(late_dates_.begin(), late_dates_.end(),
                  forest.late_dates.begin()))
    return false;
  for (long i = 0; i < count; ++i) {
    const Bddexpression* e = forest.exp_table[i];
    if ((e != nullptr) != (has_equation_[i] != 0)) return false;
    if (e != nullptr && !(e->bdd_exp == members_[i])) return false;
  }
  return true;
}

void case_split_forest::restart() {
  undo_to(0);
  forest_constants_pending_ = true;
}

// An equation with a function that is not yet a constant.
bool case_split_forest::is_live(long index) const {
  const bdd& f = members_[index];
  return has_equation_[index] != 0 && f.node() != nullptr &&
         !manager_->Bdd_is_constant(f) && f.manager_ref() != nullptr;
}

void case_split_forest::assign(long index, const bdd& member) {
  trail_.emplace_back(index, members_[index]);
  members_[index] = member;
}

void case_split_forest::undo_to(std::size_t mark) {
  while (trail_.size() > mark) {
    ++forest_steps;
    members_[trail_.back().first] = trail_.back().second;
    trail_.pop_back();
  }
}

// Restricts the readers of one variable not yet visited in this pass; those
// that became constants are added to new_constants.
void case_split_forest::restrict_readers(long variable, const bdd& condition,
                                         bool condition_is_cube,
                                         std::vector<long>& new_constants) {
  for (const long reader : readers_[variable]) {
    ++forest_steps;
    if (visited_[reader] == visit_ || !is_live(reader)) continue;
    visited_[reader] = visit_;
    const bdd restricted =
        condition_is_cube
            ? manager_->Bdd_cube_cofactor(members_[reader], condition)
            : manager_->Bdd_reduce(members_[reader], condition);
    if (restricted == members_[reader]) continue;
    assign(reader, restricted);
    if (manager_->Bdd_is_tautology(restricted)) new_constants.push_back(reader);
  }
}

// A cube restricts literal by literal: the cofactor by one literal of an
// equation that reads few variables is found again in the operation cache
// from state to state, where the cofactor by a whole state never is.
void case_split_forest::restrict_by(const bdd& condition) {
  std::vector<long>& constants = constants_;
  constants.clear();
  if (manager_->Bdd_is_cube(condition) != 0) {
    for_each_cube_literal(manager_, condition, [&](long v, const bdd& literal) {
      ++visit_;
      if (v >= 0 && v < static_cast<long>(readers_.size()))
        restrict_readers(v, literal, true, constants);
    });
  } else {
    ++visit_;
    for_each_variable(manager_, condition, [&](long v) {
      if (v >= 0 && v < static_cast<long>(readers_.size()))
        restrict_readers(v, condition, false, constants);
    });
  }
  if (forest_constants_pending_) {
    forest_constants_pending_ = false;
    constants.insert(constants.end(), forest_constants_.begin(),
                     forest_constants_.end());
  }
  propagate(constants);
}

// Every constant equation is substituted into the equations that read it,
// which may become constants in turn.
void case_split_forest::propagate(std::vector<long>& constants) {
  while (!constants.empty()) {
    const long i = constants.back();
    constants.pop_back();
    const bdd variable = manager_->Bdd_var_by_index(i);
    const bdd literal = manager_->Bdd_is_tautology(members_[i], 1)
                            ? variable
                            : manager_->Bdd_not(variable);
    ++visit_;
    restrict_readers(i, literal, true, constants);
  }
}

bdd case_split_forest::next_split(std::size_t& from) {
  for (; from < latest_order_.size(); ++from) {
    const long i = latest_order_[from];
    ++forest_steps;
    if (is_live(i)) return manager_->Bdd_one_implicant(members_[i]);
  }
  return manager_->Bdd_one();
}
