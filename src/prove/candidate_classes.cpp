// Classes from signatures, and their splits.
#include "prove/candidate_classes.h"

#include <algorithm>
#include <unordered_map>

// Groups every non-input node by its simulation signature, and the first node of each signature
// leads its class. relation_ is 1 for a member whose phase differs from its lead's, so a class
// holds nodes that are equal or complementary under simulation. Classes of one node are dissolved
// at the end.
candidate_classes::candidate_classes(const aig& circuit,
                                     const random_simulation& simulation)
    : class_of_(circuit.node_count(), -1), relation_(circuit.node_count(), 0) {
  std::unordered_map<uint64_t, int> by_signature;
  for (uint32_t n = 0; n < circuit.node_count(); ++n) {
    const aig::kind k = circuit.node_kind(n);
    if (k == aig::kind::input) continue;
    auto [it, fresh] =
        by_signature.emplace(simulation.signature[n], int(members_.size()));
    if (fresh) members_.emplace_back();
    std::vector<uint32_t>& list = members_[it->second];
    class_of_[n] = it->second;
    // A lead meets an empty list and compares with itself, so its relation is 0.
    relation_[n] =
        simulation.phase[n] != simulation.phase[list.empty() ? n : list[0]];
    list.push_back(n);
  }
  for (int c = 0; c < int(members_.size()); ++c) dissolve_if_single(c);
}

void candidate_classes::dissolve_if_single(int c) {
  if (members_[c].size() > 1) return;
  for (uint32_t n : members_[c]) {
    class_of_[n] = -1;
    relation_[n] = 0;
  }
  members_[c].clear();
}

// Members with the lead's key stay in the class. The rest form new classes, one per key, with
// relation_ rebased on each new lead: a relation-1 node under a relation-1 lead becomes 0. Only
// classes present at entry are walked. Returns whether any class split.
bool candidate_classes::split(const std::vector<uint64_t>& key) {
  bool changed = false;
  const int classes = int(members_.size());
  for (int c = 0; c < classes; ++c) {
    std::vector<uint32_t>& list = members_[c];
    if (list.empty()) continue;
    const uint64_t lead = key[list[0]];
    bool uniform = true;
    for (uint32_t n : list)
      if (key[n] != lead) {
        uniform = false;
        break;
      }
    if (uniform) continue;
    changed = true;
    std::vector<uint32_t> kept, others;
    for (uint32_t n : list) (key[n] == lead ? kept : others).push_back(n);
    list = kept;
    // The others regroup by key, each group led by its smallest node.
    std::unordered_map<uint64_t, std::pair<int, bool>>
        groups;  // class, lead's relation
    for (uint32_t n : others) {
      auto [it, fresh] = groups.emplace(
          key[n], std::make_pair(int(members_.size()), bool(relation_[n])));
      if (fresh) members_.emplace_back();
      const auto [g, lead_relation] = it->second;
      members_[g].push_back(n);
      class_of_[n] = g;
      relation_[n] = relation_[n] != lead_relation;
    }
    for (auto& group : groups) dissolve_if_single(group.second.first);
    dissolve_if_single(c);
  }
  return changed;
}

// A lead is never dropped, so each member's relation stays measured against list[0]. A class left
// with one node dissolves.
void candidate_classes::drop(uint32_t n) {
  const int c = class_of_[n];
  if (c < 0) return;
  std::vector<uint32_t>& list = members_[c];
  if (list[0] == n) return;
  list.erase(std::find(list.begin(), list.end(), n));
  class_of_[n] = -1;
  relation_[n] = 0;
  dissolve_if_single(c);
}

// A live class of k nodes gives k-1 candidates, one per non-lead member: classes of 3 and 2 nodes
// give 3.
std::size_t candidate_classes::candidate_count() const {
  std::size_t count = 0;
  for (const auto& list : members_)
    if (!list.empty()) count += list.size() - 1;
  return count;
}

std::size_t candidate_classes::class_count() const {
  std::size_t count = 0;
  for (const auto& list : members_)
    if (!list.empty()) ++count;
  return count;
}
