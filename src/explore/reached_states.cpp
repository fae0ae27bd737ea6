// The reached states of the search: a set of full cubes while it can be,
// the union of its members otherwise.
#include "explore/reached_states.h"

reached_states::reached_states(vorbel_manager* manager, int state_var_count)
    : manager_(manager),
      state_var_count_(static_cast<std::size_t>(state_var_count)),
      union_(manager->Bdd_zero()) {}

// A cube of one literal per state variable.
bool reached_states::is_full(const bdd& state) const {
  return state.node() != nullptr &&
         manager_->Bdd_support_ids(state).size() == state_var_count_ &&
         manager_->Bdd_is_cube(state) != 0;
}

std::uintptr_t reached_states::key(const bdd& state) {
  return bdd_edge_key(state);
}

void reached_states::switch_to_union() {
  members_only_ = false;
  for (const bdd& state : added_) union_ = manager_->Bdd_or(union_, state);
  members_.clear();
  added_.clear();
}

bool reached_states::includes(const bdd& state) {
  if (members_only_) {
    if (members_.count(key(state)) != 0) return true;
    if (is_full(state)) return false;
    switch_to_union();
  }
  return manager_->Bdd_imply(state, union_) != 0;
}

void reached_states::add(const bdd& state) {
  if (members_only_ && is_full(state)) {
    members_.insert(key(state));
    added_.push_back(state);
    return;
  }
  if (members_only_) switch_to_union();
  union_ = manager_->Bdd_or(union_, state);
}

bdd reached_states::states() {
  if (members_only_) switch_to_union();
  return union_;
}
