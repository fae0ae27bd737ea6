// Queries on functions of a vorbel_manager that build no new diagram:
// supports and dependence, the cube test, one satisfying path, and the
// conversions between cubes and literal arrays (one int per variable index:
// 1 positive literal, 0 negative literal, 2 variable absent).
#include "bdd/vorbel_internal.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <vector>

int vorbel_manager::Bdd_node_depends_on(bdd_node* x, bdd_node* v) {
  if (x == nullptr || v == nullptr || x->manager != this ||
      v->manager != this) {
    std::cerr << "Error in vorbel_manager::Bdd_node_depends_on():  bad Bdd "
                 "manager or bdd(s) not initialized!"
              << std::endl;
    return 0;
  }
  if (v->var_id == x->var_id) return 1;
  if (x == one_node) return 0;
  return x->support.count(v->var_id) != 0 ? 1 : 0;
}

int vorbel_manager::Bdd_depends_on(const bdd& f, const bdd& g) {
  return Bdd_node_depends_on(f.node(), g.node());
}

namespace {

// The support of a handle of this manager; for any other handle the warning
// of set_of_id_depend_on and the empty support.
const bdd_support* support_of(const vorbel_manager* m, const bdd& f) {
  if (f.manager_ref() != m || f.node() == nullptr) {
    std::cerr << "Warning: call  vorbel_manager::set_of_index_depend_on() with "
                 "a bad manager"
              << std::endl;
    return nullptr;
  }
  return &f.node()->support;
}

}  // namespace

std::set<long> vorbel_manager::set_of_id_depend_on(const bdd& f) {
  std::set<long> ids;
  const bdd_support* support = support_of(this, f);
  if (support != nullptr) ids.insert(support->begin(), support->end());
  return ids;
}

std::set<long> vorbel_manager::set_of_index_depend_on(const bdd& f) {
  const std::vector<long> indexes = indexes_depend_on(f);
  return std::set<long>(indexes.begin(), indexes.end());
}

std::vector<long> vorbel_manager::indexes_depend_on(const bdd& f) {
  std::vector<long> indexes;
  indexes_depend_on(f, indexes);
  return indexes;
}

void vorbel_manager::indexes_depend_on(const bdd& f,
                                       std::vector<long>& indexes) {
  indexes.clear();
  const bdd_support* support = support_of(this, f);
  if (support == nullptr) return;
  for (int32_t id : *support) indexes.push_back(index_of_id[id]);
  // Ids ascend; indexes do too unless the order was changed.
  if (!std::is_sorted(indexes.begin(), indexes.end()))
    std::sort(indexes.begin(), indexes.end());
}

void vorbel_manager::Present_variables(const bdd& f, int* presence) {
  for (int32_t i = 0; i < var_count; ++i) presence[i] = 0;
  const bdd_support* support = support_of(this, f);
  if (support == nullptr) return;
  for (int32_t id : *support) presence[index_of_id[id]] = 1;
}

int vorbel_manager::exists_common_variables(const bdd& f, const bdd& g) {
  const bdd_support* f_support = support_of(this, f);
  const bdd_support* g_support = support_of(this, g);
  if (f_support == nullptr || g_support == nullptr) return 0;
  return f_support->intersects(*g_support) ? 1 : 0;
}

// The constant 1 is the empty conjunction; the constant 0 is no cube. A
// cube is a single path to the constant one: at every node one side is the
// constant zero (the then side tried first).
int vorbel_manager::Bdd_is_cube(const bdd& f) {
  const bdd_node* node = f.node();
  if (node == nullptr) return 0;
  int link = f.link_type();
  while (node != one_node) {
    const int else_link = link * node->else_link;
    if (node->then_node == one_node && link == -1) {
      link = else_link;
      node = node->else_node;
    } else if (node->else_node == one_node && else_link == -1) {
      node = node->then_node;
    } else {
      return 0;
    }
  }
  return link == 1 ? 1 : 0;
}

// Depth-first search for a path to the constant one, then side first. The
// entries of the path's variables are written on the way down; in a reduced
// diagram only a then edge straight to the terminal can fail, so an
// abandoned branch leaves no entry behind.
int vorbel_manager::Bdd_OneSat(bdd_node* node, int link, int* literals) {
  assert(node != nullptr);
  if (node == one_node) return link == 1 ? 1 : 0;
  int32_t index = index_of_id[node->var_id];
  literals[index] = 1;
  if (Bdd_OneSat(node->then_node, link, literals)) return 1;
  literals[index] = 0;
  return Bdd_OneSat(node->else_node, link * node->else_link, literals);
}

// The constant zero has no satisfying path: its cube is the constant zero
// (an all-free array would read as the constant one, which does not imply
// zero).
bdd vorbel_manager::Bdd_satisfy(const bdd& f) {
  std::vector<int> literals(var_count, 2);
  if (!Bdd_OneSat(f.node(), f.link_type(), literals.data())) return Bdd_zero();
  return Literals_to_bdd(literals.data());
}

// Reads the literals of a cube by walking its single path to the terminal:
// at every node one side is the constant zero.
void vorbel_manager::Bdd_node_to_literals(int link, bdd_node* node,
                                          int* literals) {
  for (int32_t i = 0; i < var_count; ++i) literals[i] = 2;
  if (node == nullptr) {
    std::cerr << "Warning: vorbel_manager::Bdd_node_to_literals() call with a "
                 "NULL bdd node !"
              << std::endl;
    return;
  }
  if (node == one_node) {
    // Callers ask for the literals of a product of at least one literal, or
    // of the constant zero (all free).
    assert(link != 1);
    return;
  }
  for (bdd_node* m = node; m != one_node;) {
    int32_t index = index_of_id[m->var_id];
    if (m->then_node == one_node && m->else_node == one_node) {
      literals[index] = link == 1 ? 1 : 0;
      return;
    }
    if (m->then_node == one_node) {
      literals[index] = 0;
      link *= m->else_link;
      m = m->else_node;
    } else {
      literals[index] = 1;
      m = m->then_node;
    }
  }
}

void vorbel_manager::Bdd_to_literals(const bdd& f, int* literals) {
  Bdd_node_to_literals(f.link_type(), f.node(), literals);
}

bdd vorbel_manager::Literals_to_bdd(const int* literals) {
  bdd product = Bdd_one();
  for (int32_t i = 0; i < var_count; ++i) {
    if (literals[i] == 0)
      product = Bdd_and(product, Bdd_not(Bdd_var_by_index(i)));
    else if (literals[i] == 1)
      product = Bdd_and(product, Bdd_var_by_index(i));
  }
  return product;
}
