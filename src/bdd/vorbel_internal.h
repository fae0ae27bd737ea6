// The engine's own view of a vorbel_manager: the fields of a node and the
// manager's state (variable tables, unique table, the terminal node, the
// operation cache). Only the files of src/bdd/, its tests and its
// micro-benchmarks include this header; every other folder walks diagrams
// through the calls of vorbel.h.
#pragma once

#include <cstdint>

#include "bdd/support_sets.h"
#include "bdd/vorbel.h"

// A node of a manager's shared graph. The function of a decision node testing
// x is x ? f(then_node) : else_link * f(else_node); then edges are plain.
class bdd_node {
public:
  // Enters the node in the manager's unique table when var_id >= 0 and the
  // manager is not null; var_id -1 builds the terminal.
  bdd_node(vorbel_manager* manager, long id, long var_id, int else_link,
           bdd_node* then_node, bdd_node* else_node);

  // The fields every operator reads come first, so that they share one
  // cache line (a node is 64 bytes, placed on a 64-byte boundary).
  bdd_node* then_node;
  bdd_node* else_node;
  int32_t var_id;  // -1 for one_node
  int else_link;   // +1 or -1
  int32_t id;      // serial number: one_node 1, then 2, 3, ...
  vorbel_manager* manager;
  int64_t signature;    // printed key; -1 for one_node
  bdd_support support;  // ids of the variables the function reads
  int32_t number;       // visit number of Bdd_incremental_id
  int mark;             // traversal flag
};

static_assert(sizeof(bdd_node) == vorbel_manager_state::kNodeBytes,
              "the node arena places nodes of this size");

inline uint64_t bdd_cache_operand(int link, const bdd_node* node) {
  return (static_cast<uint64_t>(node->id) << 1) | (link < 0 ? 1u : 0u);
}

// The printed 64-bit key of a node: variable index in bits 41-63, then
// child's id in bits 21-40, else child's id in bits 1-20, bit 0 set for a
// plain else link. An index of -1 or -3 is returned as is.
int64_t bdd_node_signature(long index, int else_link, const bdd_node* then_node,
                           const bdd_node* else_node);

// The state of a manager, for the engine's functions that are not its
// members.
inline vorbel_manager_state& bdd_state(vorbel_manager& m) { return m; }
inline const vorbel_manager_state& bdd_state(const vorbel_manager& m) {
  return m;
}
