// The set of states the search has reached, and the inclusion test of a new
// state in it.
//
// States are cubes over the state variables. While every state added is a
// full cube (one literal per register), a full cube is included in the set
// exactly when it is one of its members: a hash set of the cubes then
// answers, and no diagram of the union is built. The first cube that leaves
// a register free turns the set into the union of its members, a function,
// for the rest of the search.
#pragma once

#include "bdd/vorbel.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

class reached_states {
public:
  reached_states(vorbel_manager* manager, int state_var_count);

  // Whether the state is included in the union of the states added.
  bool includes(const bdd& state);
  void add(const bdd& state);
  // Whether the state is one of the full cubes added, as long as every
  // state added is one (a hash lookup, no diagram operation).
  bool is_member(const bdd& state) const {
    return members_only_ && members_.count(key(state)) != 0;
  }
  // Whether the state is a cube of one literal per state variable.
  bool is_full(const bdd& state) const;
  // The union of the states added.
  bdd states();

private:
  static std::uintptr_t key(const bdd& state);
  void switch_to_union();

  vorbel_manager* manager_;
  std::size_t state_var_count_;
  bool members_only_ = true;  // every state added is a full cube
  std::unordered_set<std::uintptr_t> members_;
  std::vector<bdd> added_;  // the members, kept alive, in order
  bdd union_;
};
