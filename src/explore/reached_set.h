// The states a search reached, kept as the search kept them, and their
// union as one diagram over the state variables, built only when asked
// (for the exploration's own witness in a certificate).
//
// The reference search keeps a diagram, the filtered search and the case
// count a set of cubes (reached_states), the composed count strings of
// register values; a set of strings becomes a diagram in one pass that
// splits the strings on each register in turn, one node per distinct
// prefix at most, without a disjunction.
#pragma once

#include "bdd/vorbel.h"
#include "explore/reached_states.h"

#include <string>
#include <unordered_set>
#include <variant>

class reached_set {
public:
  reached_set() = default;
  explicit reached_set(const bdd& states) : kept_(states) {}
  explicit reached_set(reached_states states) : kept_(std::move(states)) {}
  // One character '0' or '1' per register, in register order.
  explicit reached_set(std::unordered_set<std::string> states)
      : kept_(std::move(states)) {}

  // The union of the states, over the state variables of `manager` (the
  // automaton's), register k being the variable at index k; the constant 0
  // when nothing was kept.
  bdd diagram(vorbel_manager& manager);

private:
  std::variant<std::monostate, bdd, reached_states,
               std::unordered_set<std::string>>
      kept_;
};

// The diagram of the states written as strings (one character per
// register, register k the variable at index k of `manager`).
bdd diagram_of_strings(vorbel_manager& manager,
                       const std::unordered_set<std::string>& states);
