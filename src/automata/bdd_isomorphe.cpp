// Carrying a function of an automaton into another manager under a renaming
// of variables. The function is rebuilt with the target's Boolean operators,
// so the result is a correct diagram of the target even when the renaming
// does not keep the variable order.
#include "automata/b_automaton.h"

#include <map>
#include <utility>

namespace {

// One transfer: shared subfunctions are carried once. Remembering them
// changes no result and creates no other node in the target, since a
// repeated construction only finds nodes the first one made.
class isomorphic_transfer {
public:
  isomorphic_transfer(vorbel_manager* source, vorbel_manager* target, int* map)
      : source_(source), target_(target), map_(map) {}

  bdd carry(const bdd& f) {
    if (f.manager_ref() == nullptr || f.node() == nullptr) return bdd();
    if (source_->Bdd_is_tautology(f, 0)) return target_->Bdd_zero();
    if (source_->Bdd_is_tautology(f, 1)) return target_->Bdd_one();
    const std::pair<bdd_node*, int> key(f.node(), f.link_type());
    auto known = carried_.find(key);
    if (known != carried_.end()) return known->second;

    const bdd then_part = source_->Bdd_then(f);
    const bdd else_part = source_->Bdd_else(f);
    const int index = source_->Bdd_if_index(f);
    const bdd then_carried = carry(then_part);
    const bdd else_carried = carry(else_part);
    const bdd y = target_->Bdd_var_by_index(map_[index]);
    // (!y & e') | (y & t'), built in this order.
    const bdd not_y = target_->Bdd_not(y);
    const bdd else_branch = target_->Bdd_and(not_y, else_carried);
    const bdd then_branch = target_->Bdd_and(y, then_carried);
    const bdd result = target_->Bdd_or(else_branch, then_branch);
    carried_.emplace(key, result);
    return result;
  }

private:
  vorbel_manager* source_;
  vorbel_manager* target_;
  int* map_;
  std::map<std::pair<bdd_node*, int>, bdd> carried_;
};

}  // namespace

bdd b_automaton::bdd_isomorphe(vorbel_manager* target, const bdd& f, int* map) {
  isomorphic_transfer transfer(manager_associe(), target, map);
  return transfer.carry(f);
}
