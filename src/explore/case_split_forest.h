// The working equations of next-state evaluation.
//
// Evaluation simplifies an automaton's equations under a state and then
// under the products chosen along one branch of the tree of case splits.
// Instead of a copy of the whole forest per case, this keeps one array of
// right members, simplified in place, and a trail of the members it changed:
// coming back up the tree restores them. Only the equations that read a
// restricted variable are touched.
//
// The result is the forest simplification's: a restriction by a condition
// followed by constants propagation until no constant equation is read.
// Cofactors by distinct literals commute, so the order in which equations
// are visited changes no right member; an equation read by nobody, which the
// forest may delete once constant, is merely left constant here, which no
// split and no final case can tell apart.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "expressions/expressions.h"

class case_split_forest {
public:
  // The right members of `forest`'s equations, in its manager, and the
  // latest-date order of its dates. The forest is only read.
  explicit case_split_forest(Bddexpressionwood& forest);
  case_split_forest(const case_split_forest&) = delete;
  case_split_forest& operator=(const case_split_forest&) = delete;

  // Whether this still holds `forest`'s equations and dates, so that it can
  // serve another evaluation once undone to mark 0.
  bool mirrors(const Bddexpressionwood& forest) const;

  // Restricts every equation by `condition`, then propagates the constants
  // that appear (and, the first time after a start, those the forest held).
  void restrict_by(const bdd& condition);
  // Back to the forest's equations, for the next evaluation.
  void restart();

  // A point of the simplification to come back to with undo_to.
  std::size_t mark() const { return trail_.size(); }
  void undo_to(std::size_t mark);

  // One implicant of the first equation, in latest-date order, whose right
  // member is not a constant; Bdd_one() when there is none. Equations before
  // position `from` of that order are known constant; `from` is moved to the
  // equation found.
  bdd next_split(std::size_t& from);

  // Whether the forest has an equation at `index`, and its right member now
  // (an empty handle for an abstract equation).
  bool has_equation(long index) const {
    return index >= 0 && index < static_cast<long>(has_equation_.size()) &&
           has_equation_[index] != 0;
  }
  // Whether the equation's right member is a constant (an abstract
  // equation's never is).
  bool is_constant(long index) const {
    return members_[index].node() != nullptr &&
           manager_->Bdd_is_constant(members_[index]);
  }
  const bdd& right_member(long index) const { return members_[index]; }

private:
  bool is_live(long index) const;
  void assign(long index, const bdd& member);
  // Restriction by a cube is its cofactor; by any other condition, the
  // conjunction of the cofactors by the cubes it is made of.
  void restrict_readers(long variable, const bdd& condition,
                        bool condition_is_cube,
                        std::vector<long>& new_constants);
  void propagate(std::vector<long>& constants);

  vorbel_manager* manager_;
  std::vector<bdd> members_;  // right member by variable index
  std::vector<char> has_equation_;
  // Equations whose right member in the forest reads the variable: a
  // superset of the readers now, since restriction only drops variables.
  std::vector<std::vector<long>> readers_;
  std::vector<long> latest_order_;
  std::vector<long> forest_constants_;
  std::vector<int> late_dates_;
  long level_count_ = 0;
  std::vector<std::pair<long, bdd>> trail_;  // (index, member it replaced)
  std::vector<unsigned> visited_;
  unsigned visit_ = 0;
  bool forest_constants_pending_ = true;
  std::vector<long> constants_;  // scratch of restrict_by
};
