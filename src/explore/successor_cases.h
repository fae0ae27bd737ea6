// The successor cases of one state, as next-state evaluation finds them.
//
// Case c leads to the state nexts[c] with the output values outs[c] under an
// input condition. Conditions are kept as the tree of splits that produced
// the cases (each split node adds one cube to its parent's condition) and
// are built only when asked for: a search reads the condition of the few
// cases that reach a new state or break a property, out of many.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bdd/vorbel.h"

// What a caller makes of the cases that lead to one next state with one set
// of output values: nothing at all, only the first of them (the others, which
// come after it, change nothing once it is taken), any one of them with any
// condition that leads there (the caller reads neither which one nor its
// condition), or each of them.
enum class case_interest { none, first_only, any_one, every };
using case_filter =
    std::function<case_interest(const bdd& next_state, const bdd& outputs)>;

class successor_cases {
public:
  int count() const { return static_cast<int>(nexts.size()); }
  // No case and no split, the room kept for the next state's.
  void clear();
  // The input condition of case c: the conjunction of the cubes from the
  // root of the tree of splits down to the case.
  bdd condition(vorbel_manager* manager, int c) const;

  // One node of the tree of splits; node 0 is the root, of condition one.
  struct split_node {
    int parent;
    bdd cube;
  };
  std::vector<split_node> splits;
  std::vector<int> case_node;  // per case, its node in `splits`
  std::vector<bdd> nexts;
  std::vector<bdd> outs;
  // The "no possible evaluation" lines of the cases, in case order.
  std::string messages;

private:
  bdd condition_of_node(vorbel_manager* manager, int node) const;
};
