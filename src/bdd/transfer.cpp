// Carrying functions from one vorbel_manager into another. The copying
// constructor gives a manager the same variables (names, ids, indexes) as a
// source but none of its functions; Bdd_isomorphe then rebuilds a function
// of the source node by node in the copy, variables corresponding by index.
#include "bdd/vorbel_internal.h"

#include <cassert>

vorbel_manager::vorbel_manager(vorbel_manager* source) {
  if (source != nullptr) {
    name_table = source->name_table;
    var_count = source->var_count;
    var_capacity = source->var_capacity;
  }
  var_names = new std::string[var_capacity];
  var_node_by_id = new bdd_node*[var_capacity]();
  index_of_id = new int32_t[var_capacity]();
  id_of_index = new int32_t[var_capacity]();
  one_node = Allocate_node(1, -1, 1, nullptr, nullptr);
  for (int32_t id = 0; id < var_count; ++id) {
    var_names[id] = source->var_names[id];
    var_node_by_id[id] =
        Allocate_node(next_node_id, id, -1, one_node, one_node);
    ++next_node_id;
    index_of_id[id] = source->index_of_id[id];
    id_of_index[id] = source->id_of_index[id];
  }
}

namespace {

// The node-by-node rebuild. A node of the source is carried once: the
// destination's operation cache remembers its copy under the node and the
// source's serial number, which no later manager reuses, so a subgraph
// shared in the source, or carried by an earlier call, is not walked again.
// The copies are the nodes a walk of every path would find in the
// destination's unique table, requested in the same first-visit order.
bdd_node* transfer(vorbel_manager* destination, vorbel_manager* source,
                   bdd_node* node) {
  if (source == nullptr || node == bdd_state(*source).one_node)
    return bdd_state(*destination).one_node;
  if (node == nullptr) return nullptr;
  const bool cached = node->manager == source;
  const uint64_t first = static_cast<uint64_t>(node->id);
  if (cached) {
    int link;
    bdd_node* copy;
    if (bdd_state(*destination)
            .cache.lookup(bdd_operation_cache::op_transfer, first,
                          bdd_state(*source).serial, link, copy))
      return copy;
  }
  bdd_node* then_node = transfer(destination, source, node->then_node);
  bdd_node* else_node = transfer(destination, source, node->else_node);
  long index = bdd_state(*node->manager).index_of_id[node->var_id];
  // The destination is a copy of the source: it has every index.
  assert(index < destination->var_count);
  int link = 1;
  bdd_node* copy = destination->Find_or_create_bdd_node(
      index, 1, node->else_link, then_node, else_node, link);
  if (cached && copy != nullptr)
    bdd_state(*destination)
        .cache.insert(bdd_operation_cache::op_transfer, first,
                      bdd_state(*source).serial, 1, copy);
  return copy;
}

}  // namespace

bdd_node* Bdd_isomorphe(vorbel_manager* destination, vorbel_manager* source,
                        bdd_node* node) {
  if (destination == nullptr) return nullptr;
  return transfer(destination, source, node);
}

bdd Bdd_isomorphe(vorbel_manager* destination, vorbel_manager* source,
                  const bdd& f) {
  if (destination == nullptr) return bdd();
  return bdd(destination, f.link_type(),
             Bdd_isomorphe(destination, source, f.node()));
}
