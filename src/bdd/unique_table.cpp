// Handles, nodes and the unique table of a vorbel_manager.
//
// A handle is a plain value; the manager owns every node. Every
// decision node is obtained through Find_or_create_bdd_node, which
// normalises a complemented then edge into the caller's link and looks the
// request up in the unique table, so that one function has one node. The
// table is keyed exactly by (variable, then node, else node, else link); the
// printed 64-bit signature is kept beside it for display only (the table
// itself is in unique_hash.cpp). Marks and visit numbers serve the
// diagnostic dumps.
#include "bdd/vorbel_internal.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <type_traits>

// --- handles

std::ostream& operator<<(std::ostream& os, const bdd& f) {
  os << "adr manager= " << static_cast<const void*>(f.manager_ref())
     << ", link type =" << f.link_type()
     << ", adr node= " << static_cast<const void*>(f.node()) << ", ";
  if (f.node() != nullptr) os << "node signature: " << f.node()->signature;
  return os;
}

// --- nodes

bdd_node::bdd_node(vorbel_manager* manager, long id, long var_id, int else_link,
                   bdd_node* then_node, bdd_node* else_node)
    : then_node(then_node),
      else_node(else_node),
      var_id(static_cast<int32_t>(var_id)),
      else_link(else_link),
      id(static_cast<int32_t>(id)),
      manager(manager),
      signature(-1),
      number(0),
      mark(0) {
  if (var_id < 0) return;
  signature = bdd_node_signature(var_id, else_link, then_node, else_node);
  if (manager != nullptr) manager->Map_integrate(this);
}

int64_t bdd_node_signature(long index, int else_link, const bdd_node* then_node,
                           const bdd_node* else_node) {
  if (index == -1 || index == -3) return index;
  // Unsigned arithmetic: ids past 20 bits spill into the next field by OR,
  // as the printed layout always did, without overflowing.
  uint64_t key = static_cast<uint64_t>(index) << 41;
  if (then_node != nullptr) key |= static_cast<uint64_t>(then_node->id) << 21;
  if (else_node != nullptr) key |= static_cast<uint64_t>(else_node->id) << 1;
  if (else_link == 1) key |= 1;
  return static_cast<int64_t>(key);
}

// --- the manager

static_assert(std::is_trivially_destructible<bdd_node>::value,
              "nodes are released with their storage, unrun destructors");

uint64_t bdd_unique_requests = 0;
uint64_t bdd_step_cap = 0;
int64_t bdd_nodes_held = 0;
uint64_t bdd_nodes_made = 0;

uint64_t bdd_steps() { return bdd_cache_lookups + bdd_unique_requests; }

uint64_t bdd_next_manager_serial() {
  static uint64_t last = 0;
  return ++last;
}

vorbel_manager::vorbel_manager() {
  var_names = new std::string[var_capacity];
  var_node_by_id = new bdd_node*[var_capacity]();
  index_of_id = new int32_t[var_capacity]();
  id_of_index = new int32_t[var_capacity]();
  one_node = Allocate_node(1, -1, 1, nullptr, nullptr);
}

bdd_node* vorbel_manager::Allocate_node(long id, long var_id, int else_link,
                                        bdd_node* then_node,
                                        bdd_node* else_node) {
  ++nodes_made;
  ++bdd_nodes_held;
  ++bdd_nodes_made;
  return new (nodes.allocate())
      bdd_node(this, id, var_id, else_link, then_node, else_node);
}

vorbel_manager::~vorbel_manager() {
  bdd_nodes_held -= nodes_made;
  // The nodes go with their storage (bdd_node needs no destructor).
  delete[] var_names;
  delete[] var_node_by_id;
  delete[] index_of_id;
  delete[] id_of_index;
}

bdd vorbel_manager::Bdd_one() { return bdd(this, 1, one_node); }

bdd vorbel_manager::Bdd_zero() { return bdd(this, -1, one_node); }

namespace {

// The order index of a node's variable, -1 for a terminal.
long child_index(const bdd_node* node) {
  if (node->var_id < 0 || node->manager == nullptr) return -1;
  return bdd_state(*node->manager).index_of_id[node->var_id];
}

}  // namespace

bdd_node* vorbel_manager::Find_or_create_bdd_node(long index, int then_link,
                                                  int else_link,
                                                  bdd_node* then_node,
                                                  bdd_node* else_node,
                                                  int& link) {
  link *= then_link;
  if (index == -1) return one_node;
  // Negative, unknown or childless requests name no function.
  if (index < 0 || index >= var_count) return nullptr;
  if (then_node == nullptr || else_node == nullptr) return nullptr;

  const int relative_else_link = then_link * else_link;
  if (then_node == one_node && else_node == one_node) {
    if (relative_else_link == 1) return one_node;
    return var_node_by_id[id_of_index[index]];
  }

  const long then_index = child_index(then_node);
  const long else_index = child_index(else_node);
  const bool then_wrong = then_index >= 0 && index >= then_index;
  if (then_wrong || (else_index >= 0 && index >= else_index)) {
    std::cerr << "FATAL ERROR: Bad call of "
                 "vorbel_manager::Find_or_create_bdd_node():"
              << std::endl;
    std::cerr << "  index " << index << " is not less than ";
    if (then_wrong)
      std::cerr << " its then node index (" << then_index;
    else
      std::cerr << " its else node index (" << else_index;
    std::cerr << ")" << std::endl;
    return nullptr;
  }

  const int32_t var_id = id_of_index[index];
  if (bdd_step_cap != 0 && bdd_steps() >= bdd_step_cap)
    throw bdd_step_cap_reached{};
  ++bdd_unique_requests;
  bdd_node* found =
      unique_table.find(var_id, then_node, else_node, relative_else_link);
  if (found != nullptr) return found;

  bdd_node* node = Allocate_node(next_node_id, var_id, relative_else_link,
                                 then_node, else_node);
  ++next_node_id;
  cache.fit(static_cast<size_t>(next_node_id));
  return node;
}

void vorbel_manager::Map_integrate(bdd_node* node) {
  unique_table.assign(node);
}

// --- marks and numbering

void vorbel_manager::Bdd_clear_marks(bdd_node* node) {
  if (node == nullptr) return;
  node->mark = 0;
  if (node->manager == nullptr || node->var_id < 0) return;
  const long index = bdd_state(*node->manager).index_of_id[node->var_id];
  if (index < 0 || index >= node->manager->var_count) return;
  Bdd_clear_marks(node->then_node);
  Bdd_clear_marks(node->else_node);
}

void vorbel_manager::Bdd_global_clear_marks() {
  one_node->mark = 0;
  for (auto& entry : unique_table) entry.second->mark = 0;
}

long vorbel_manager::Bdd_incremental_id(bdd_node* node, long start) {
  if (node == nullptr) {
    std::cerr << "Warning: call vorbel_manager::Bdd_incremental_id() with "
                 "null reference!"
              << std::endl;
    return start;
  }
  if (node->mark) return start;
  node->mark = 1;
  node->number = static_cast<int32_t>(start);
  if (node->var_id < 0) return start + 1;
  return Bdd_incremental_id(node->else_node,
                            Bdd_incremental_id(node->then_node, start + 1));
}
