// Method 3 of the covers: fixed, hand-chosen covers for 26 functions of the
// variables at indexes 0 to 3, for which method 2 finds longer sums; any
// other function falls back on method 2.
#include "bdd/vorbel_internal.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A function given by its truth table (bit k is its value for the assignment
// k = x0 + 2*x1 + 4*x2 + 8*x3) with its cover, products in printed order.
struct fixed_cover {
  uint16_t truth_table;
  std::vector<const char*> products;
};

const std::vector<fixed_cover>& fixed_covers() {
  static const std::vector<fixed_cover> table = {
      {0xF7BC, {"!x1 x2", "!x1 x3", "x0 x2", "!x0 x3", "x1 !x2 !x3"}},
      {0xBFD2, {"x0 !x1 !x2", "!x2 x3", "x0 x1 x2", "!x0 x2 !x3", "!x1 x3"}},
      {0xDFF2, {"x1 x2", "x0 !x1 !x3", "!x2 x3", "!x0 x2"}},
      {0xF77E, {"x2 x3", "x1 !x2 !x3", "x0 !x1", "!x0 x2", "!x0 x3"}},
      {0xFD7A, {"!x0 x2", "!x0 x3", "!x1 x2", "x1 x3", "x0 !x2 !x3"}},
      {0xDFB6,
       {"!x0 x1 !x2", "x0 !x1 !x3", "!x0 !x1 x2", "x1 x3", "!x2 x3",
        "x0 x1 x2"}},
      {0xBDF6,
       {"x0 !x1 !x3", "x0 x1 x3", "!x0 x1 !x2", "!x0 !x1 x3", "x0 x2",
        "x2 !x3"}},
      {0x7EFC, {"x1 !x3", "!x1 x2", "x0 !x2 x3", "!x0 x1"}},
      {0xBCF6, {"!x1 x2", "x0 x2", "x0 !x1 !x3", "!x0 x1 !x3", "x1 !x2 x3"}},
      {0xB7BE, {"x0 x2", "!x1 x2", "!x0 x1 !x2", "x0 !x3", "!x1 x3"}},
      {0xD7F6, {"x1 x2", "!x0 x1", "!x0 x2", "x0 !x1 !x3", "!x1 !x2 x3"}},
      {0xF7EE, {"!x0 x3", "x1 !x3", "x0 x2", "x0 !x1"}},
      {0x9BFA, {"x0 x1", "x0 !x2", "x2 !x3", "!x0 !x1 x3"}},
      {0xF96E,
       {"x2 x3", "!x0 x1 !x3", "!x0 !x1 x3", "x0 !x1 !x3", "x0 x1 !x2"}},
      {0xF7BE, {"!x1 x2", "!x1 x3", "!x0 x1 !x2", "x2 x3", "x0 !x3"}},
      {0xBFF6, {"!x2 x3", "!x1 x2", "x0 x2", "x0 !x1", "!x0 x1 !x3"}},
      {0xDFFE, {"x1", "x0 !x3", "!x2 x3", "!x0 x2"}},
      {0xBFDE, {"!x0 !x1 x2", "x1 !x3", "x0 x3", "!x2 x3", "x0 !x2"}},
      {0xBCDE, {"!x0 !x1 x2", "x1 !x3", "x1 !x2", "x0 !x2 !x3", "x0 x2 x3"}},
      {0x3FFE, {"x0 !x1", "!x1 x3", "x2 !x3", "x1 !x2"}},
      {0xF7AE, {"!x0 x3", "x1 !x2 !x3", "x0 !x1", "x0 x2"}},
      {0xDFBE, {"!x2 x3", "!x0 !x1 x2", "x1 !x2", "x1 x3", "x0 !x3"}},
      {0xC77E,
       {"!x0 x1", "!x1 !x2 x3", "!x1 x2 !x3", "x0 !x2 !x3", "x1 x2 x3"}},
      {0xDFE6, {"!x0 x3", "!x2 x3", "!x0 x1", "x1 x2", "x0 !x1 !x3"}},
      {0xE57E,
       {"!x0 x1", "x0 !x2 !x3", "x0 x2 x3", "!x0 !x2 x3", "!x1 x2 !x3"}},
      {0xBEDE, {"x0 !x2", "x1 !x2", "!x0 !x1 x2", "x0 x3", "x1 !x3"}},
  };
  return table;
}

// The product written as blank-separated literals "x<i>" or "!x<i>".
bdd product_of(vorbel_manager& manager, const bdd* literals, const char* text) {
  bdd product = manager.Bdd_one();
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    bool negative = word[0] == '!';
    bdd literal = literals[word[negative ? 2 : 1] - '0'];
    product =
        manager.Bdd_and(product, negative ? manager.Bdd_not(literal) : literal);
  }
  return product;
}

bdd function_of(vorbel_manager& manager, const bdd* literals,
                uint16_t truth_table) {
  bdd function = manager.Bdd_zero();
  for (int k = 0; k < 16; ++k) {
    if (!(truth_table >> k & 1)) continue;
    bdd minterm = manager.Bdd_one();
    for (int i = 0; i < 4; ++i)
      minterm = manager.Bdd_and(
          minterm, (k >> i & 1) ? literals[i] : manager.Bdd_not(literals[i]));
    function = manager.Bdd_or(function, minterm);
  }
  return function;
}

}  // namespace

// With fewer than four variables no function of the table can be asked for.
void vorbel_manager::Bdd_sop_2plus(const bdd& f, std::list<bdd>& cover) {
  if (var_count < 4) {
    Bdd_sop_2(f, cover);
    return;
  }
  bdd literals[4];
  for (int i = 0; i < 4; ++i) literals[i] = Bdd_var_by_index(i);
  for (const fixed_cover& row : fixed_covers()) {
    if (!Bdd_equiv(function_of(*this, literals, row.truth_table), f)) continue;
    cover.clear();
    for (const char* product : row.products)
      cover.push_back(product_of(*this, literals, product));
    return;
  }
  Bdd_sop_2(f, cover);
}
