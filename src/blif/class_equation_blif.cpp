// Cover-to-expression conversion of a .names table.
#include "blif/class_equation_blif.h"

#include <iostream>
#include <vector>

namespace {

enum class cover_kind { no_rows, on_set, off_set, not_blif };

// A row is an OFF-set row when its output column (position n - 1) holds 0;
// 1, '-' or a missing column make it an ON-set row. Rows longer than the
// table and covers mixing both kinds are not BLIF.
cover_kind checked_cover_kind(const std::list<std::list<int>>& rows,
                              std::size_t name_count) {
  bool on_set = false;
  bool off_set = false;
  for (const std::list<int>& row : rows) {
    if (row.size() > name_count) return cover_kind::not_blif;
    const bool output_zero = row.size() == name_count && row.back() == 0;
    (output_zero ? off_set : on_set) = true;
  }
  if (on_set && off_set) return cover_kind::not_blif;
  if (off_set) return cover_kind::off_set;
  return on_set ? cover_kind::on_set : cover_kind::no_rows;
}

// The product of a row over the table's inputs (names 0 to n - 2).
bdd row_product(vorbel_manager* manager, const std::list<std::string>& names,
                const std::list<int>& row) {
  bdd product = manager->Bdd_one();
  auto name = names.begin();
  std::size_t position = 0;
  for (int value : row) {
    if (position + 1 >= names.size()) break;
    if (value == 1) {
      product = manager->Bdd_and(product, manager->Bdd_var_by_name(*name));
    } else if (value == 0) {
      const bdd variable = manager->Bdd_var_by_name(*name);
      product = manager->Bdd_and(product, manager->Bdd_not(variable));
    }
    ++name;
    ++position;
  }
  return product;
}

}  // namespace

void class_equation_blif::add_vars(const std::list<std::string>& names) {
  if (&names != &this->names) this->names = names;
}

void class_equation_blif::add_pla(const std::list<std::list<int>>& rows) {
  if (&rows != &this->rows) this->rows = rows;
}

std::list<std::string>& class_equation_blif::my_vars() { return names; }

Bddexpression* class_equation_blif::bddexpression_convert(
    Bddexpressionwood* wood) {
  return convert(wood, names, rows);
}

Bddexpression* class_equation_blif::convert(
    Bddexpressionwood* wood, const std::list<std::string>& names,
    const std::list<std::list<int>>& rows) {
  vorbel_manager* manager = wood->manager;
  const std::string& out = names.back();
  const cover_kind kind = checked_cover_kind(rows, names.size());
  if (kind == cover_kind::not_blif) return nullptr;
  const bdd defined = manager->Bdd_var_by_name(out);

  // Every product first, then their sum: the order the nodes are made in.
  std::vector<bdd> products;
  for (const std::list<int>& row : rows)
    products.push_back(row_product(manager, names, row));
  bdd f = manager->Bdd_zero();
  for (const bdd& product : products) f = manager->Bdd_or(f, product);
  if (kind == cover_kind::off_set) f = manager->Bdd_not(f);

  return new Bddexpression(out, wood, defined, f, 0, 0);
}
