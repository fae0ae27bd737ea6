// Conditions of successor cases, built from the tree of splits on demand.
#include "explore/successor_cases.h"

bdd successor_cases::condition(vorbel_manager* manager, int c) const {
  std::vector<int> chain;
  for (int node = case_node[c]; node > 0; node = splits[node].parent)
    chain.push_back(node);
  bdd result = manager->Bdd_one();
  for (auto node = chain.rbegin(); node != chain.rend(); ++node)
    result = manager->Bdd_and(splits[*node].cube, result);
  return result;
}

void successor_cases::clear() {
  splits.clear();
  case_node.clear();
  nexts.clear();
  outs.clear();
  messages.clear();
}
