// Conditions of successor cases, built from the tree of splits on demand.
#include "explore/successor_cases.h"

bdd successor_cases::condition(vorbel_manager* manager, int c) const {
  return condition_of_node(manager, case_node[c]);
}

// From the root down: each cube joins the conjunction of those above it.
// Called for every violating case, so it keeps its chain on the stack (as
// deep as the case) rather than in a new array.
bdd successor_cases::condition_of_node(vorbel_manager* manager,
                                       int node) const {
  if (node <= 0) return manager->Bdd_one();
  const bdd above = condition_of_node(manager, splits[node].parent);
  return manager->Bdd_and(splits[node].cube, above);
}

void successor_cases::clear() {
  splits.clear();
  case_node.clear();
  nexts.clear();
  outs.clear();
  messages.clear();
}
