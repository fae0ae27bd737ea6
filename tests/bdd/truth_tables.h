// Test helpers for the engine's function-building operations: evaluation of
// a function at an assignment of the first variables, its truth table, and
// readable product construction from "x !y z" word lists.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bdd/vorbel_internal.h"

// The value of f where the variable at index i takes bit i of `assignment`.
inline bool evaluate(const bdd& f, uint64_t assignment) {
  int link = f.link_type();
  bdd_node* node = f.node();
  vorbel_manager* manager = f.manager_ref();
  while (node != bdd_state(*manager).one_node) {
    int32_t index = bdd_state(*manager).index_of_id[node->var_id];
    if (assignment >> index & 1) {
      node = node->then_node;
    } else {
      link *= node->else_link;
      node = node->else_node;
    }
  }
  return link == 1;
}

// Bit k of the table is f's value for assignment k over `variables` variables.
inline std::vector<bool> truth_table(const bdd& f, int variables) {
  std::vector<bool> table(size_t{1} << variables);
  for (uint64_t k = 0; k < table.size(); ++k) table[k] = evaluate(f, k);
  return table;
}

// The function whose truth table over the first `variables` variables is
// `table`, built by Shannon expansion from the bottom variable up: a result
// equal to it as a handle is both the right function and canonical.
inline bdd from_table(vorbel_manager& manager, const std::vector<bool>& table,
                      int variables, int index = 0, uint64_t assignment = 0) {
  if (index == variables)
    return table[assignment] ? manager.Bdd_one() : manager.Bdd_zero();
  bdd high = from_table(manager, table, variables, index + 1,
                        assignment | uint64_t{1} << index);
  bdd low = from_table(manager, table, variables, index + 1, assignment);
  return manager.Bdd_ite(1, index, high, low);
}

// The conjunction of blank-separated literals named by variable names, a
// leading '!' negating; the empty text is the constant one.
inline bdd product(vorbel_manager& manager, const std::string& text) {
  bdd result = manager.Bdd_one();
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    bool negative = word[0] == '!';
    bdd literal = manager.Bdd_var_by_name(negative ? word.substr(1) : word);
    result =
        manager.Bdd_and(result, negative ? manager.Bdd_not(literal) : literal);
  }
  return result;
}

// A sum of products written "x !y + z".
inline bdd sum(vorbel_manager& manager, const std::string& text) {
  bdd result = manager.Bdd_zero();
  size_t start = 0;
  while (start <= text.size()) {
    size_t plus = text.find('+', start);
    if (plus == std::string::npos) plus = text.size();
    result = manager.Bdd_or(result,
                            product(manager, text.substr(start, plus - start)));
    start = plus + 1;
  }
  return result;
}
