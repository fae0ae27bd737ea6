// Variables of a vorbel_manager: creation at the end of the order, lookup
// by name, id and index, and the top variable of a function with its two
// cofactors.
//
// Misuse that can be carried on from writes one line on standard error and
// returns a neutral value; naming the top variable of a handle that has none
// is a fault of the caller (an assertion).
#include "bdd/vorbel_internal.h"

#include <algorithm>
#include <cassert>
#include <iostream>

namespace {

template <typename T>
void grow_array(T*& array, int32_t used, int32_t capacity) {
  T* grown = new T[capacity]();
  std::copy(array, array + used, grown);
  delete[] array;
  array = grown;
}

}  // namespace

bdd vorbel_manager::New_var_last(const std::string& name) {
  return bdd(this, 1, New_node_var_last(name));
}

void vorbel_manager::Expect_variables(long count) {
  if (count > 0) name_table.reserve(static_cast<std::size_t>(count));
}

bdd_node* vorbel_manager::New_node_var_last(const std::string& name) {
  // The arrays grow before the lookup, so asking again for a known name can
  // still enlarge them.
  if (var_count == var_capacity) {
    var_capacity *= 2;
    grow_array(var_names, var_count, var_capacity);
    grow_array(var_node_by_id, var_count, var_capacity);
    grow_array(index_of_id, var_count, var_capacity);
    grow_array(id_of_index, var_count, var_capacity);
  }
  const auto [known, added] = name_table.try_emplace(name, var_count);
  if (!added) return var_node_by_id[known->second];

  var_names[var_count] = name;
  bdd_node* node =
      Allocate_node(next_node_id, var_count, -1, one_node, one_node);
  ++next_node_id;
  var_node_by_id[var_count] = node;
  index_of_id[var_count] = var_count;
  id_of_index[var_count] = var_count;
  ++var_count;
  return node;
}

bdd vorbel_manager::Bdd_var_by_id(long id) {
  if (id < 0 || id >= var_count) {
    std::cerr << "calling vorbel_manager::Bdd_var_by_id() with id= " << id
              << " :out of range!" << std::endl;
    return Bdd_zero();
  }
  return bdd(this, 1, var_node_by_id[id]);
}

bdd vorbel_manager::Bdd_var_by_index(long index) {
  if (index == -1) return Bdd_one();
  if (index < 0 || index >= var_count) {
    std::cerr << "calling vorbel_manager::Bdd_var_by_index() with index= "
              << index << " :out of range!" << std::endl;
    return bdd();
  }
  return bdd(this, 1, var_node_by_id[id_of_index[index]]);
}

bdd vorbel_manager::Bdd_var_by_name(const std::string& name) {
  auto known = name_table.find(name);
  if (known == name_table.end()) return Bdd_zero();
  return Bdd_var_by_id(known->second);
}

long vorbel_manager::Index_var_by_name(const std::string& name) {
  auto known = name_table.find(name);
  if (known == name_table.end()) return -1;
  return index_of_id[known->second];
}

bdd vorbel_manager::Bdd_if(const bdd& f) {
  const int index = Bdd_if_index(f);
  if (index < 0 || index >= var_count) {
    std::cerr << std::endl
              << "calling vorbel_manager::Bdd_if() with bdd index= " << index
              << " :out of range!" << std::endl;
    return Bdd_zero();
  }
  return Bdd_var_by_index(index);
}

int vorbel_manager::Bdd_if_id(const bdd& f) {
  if (f.manager_ref() != this || f.node() == nullptr) {
    std::cerr << "Error in vorbel_manager::Bdd_if_id(): bad Bdd manager or bdd "
                 "not initialized!"
              << std::endl;
    return -3;
  }
  return f.node()->var_id;
}

int vorbel_manager::Bdd_if_index(const bdd& f) {
  if (f.manager_ref() != this || f.node() == nullptr) {
    std::cerr << "Error in vorbel_manager::Bdd_if_index(): bad Bdd manager or "
                 "bdd not initialized!"
              << std::endl;
    return -3;
  }
  const bdd_node* node = f.node();
  if (node->manager == nullptr) return -3;
  if (node->var_id < 0) return node->var_id;
  return bdd_state(*node->manager).index_of_id[node->var_id];
}

int vorbel_manager::Index_var_by_bdd(const bdd& f) { return Bdd_if_index(f); }

std::string vorbel_manager::Name_var_by_bdd(const bdd& f) {
  if (f == Bdd_one()) return "1";
  if (f == Bdd_zero()) return "0";
  const int id = Bdd_if_id(f);
  if (id >= 0 && id < var_count) return var_names[id];
  const bdd_node* node = f.node();
  if (node != nullptr && node->var_id < 0)
    return f.link_type() == 1 ? "1" : "0";
  // Only a constant or a handle of this manager has a name.
  assert(false &&
         "Name_var_by_bdd: a handle without a variable of this manager");
  return "?";
}

std::string vorbel_manager::Name_var_by_index(long index) {
  if (index < 0 || index >= var_count) return "?";
  return var_names[id_of_index[index]];
}

// A constant is its own cofactor, 0 as well as 1.
bdd vorbel_manager::Bdd_then(const bdd& f) {
  if (f.node() == nullptr) return bdd();
  if (f.node()->var_id < 0) return f;
  return bdd(f.manager_ref(), f.link_type(), f.node()->then_node);
}

bdd vorbel_manager::Bdd_else(const bdd& f) {
  if (f.node() == nullptr) return bdd();
  if (f.node()->var_id < 0) return f;
  return bdd(f.manager_ref(), f.link_type() * f.node()->else_link,
             f.node()->else_node);
}

namespace {

bool is_variable_node(const bdd_node* node) {
  return node != nullptr && node->var_id >= 0 && node->then_node != nullptr &&
         node->else_node != nullptr && node->then_node->var_id < 0 &&
         node->else_node->var_id < 0 && node->else_link == -1;
}

}  // namespace

int vorbel_manager::Bdd_is_var(const bdd& f) {
  return is_variable_node(f.node()) && f.link_type() == 1;
}

int vorbel_manager::Bdd_is_negvar(const bdd& f) {
  return is_variable_node(f.node()) && f.link_type() == -1;
}
