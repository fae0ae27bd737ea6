// The states a search reached, kept as the search kept them, and their
// union as one diagram over the state variables, built only when asked
// (for the exploration's own witness in a certificate).
//
// The reference search keeps a diagram, the filtered search and the case
// count a set of cubes (reached_states), the composed count its states
// packed a bit a register; a set of packed states becomes a diagram in one
// pass that splits them on each register in turn, one node per distinct
// prefix at most, without a disjunction.
#pragma once

#include "bdd/vorbel.h"
#include "explore/reached_states.h"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <variant>

class reached_set {
public:
  reached_set() = default;
  explicit reached_set(const bdd& states) : kept_(states) {}
  explicit reached_set(reached_states states) : kept_(std::move(states)) {}
  // Each state packed a bit a register: register k is bit k % 8 of byte
  // k / 8.
  reached_set(std::unordered_set<std::string> packed, std::size_t registers)
      : kept_(packed_states{std::move(packed), registers}) {}

  // The union of the states, over the state variables of `manager` (the
  // automaton's), register k being the variable at index k; the constant 0
  // when nothing was kept.
  bdd diagram(vorbel_manager& manager);

  struct packed_states {
    std::unordered_set<std::string> states;
    std::size_t registers = 0;
  };

private:
  std::variant<std::monostate, bdd, reached_states, packed_states> kept_;
};

// The diagram of the packed states (register k the variable at index k of
// `manager`).
bdd diagram_of_packed_states(vorbel_manager& manager,
                             const reached_set::packed_states& packed);
