// Cubes of literal values, memoised by their value strings.
#include "explore/literal_cubes.h"

literal_cubes::literal_cubes(vorbel_manager* manager, long first_variable)
    : manager_(manager), first_variable_(first_variable) {}

// Built from the last literal up, each conjunction adding one node above the
// ones before: built from the first, every conjunction would copy the whole
// cube so far.
const bdd& literal_cubes::cube(const std::string& values) {
  auto found = cubes_.find(values);
  if (found != cubes_.end()) return found->second;
  bdd product = manager_->Bdd_one();
  for (long k = static_cast<long>(values.size()) - 1; k >= 0; --k) {
    if (values[k] != '0' && values[k] != '1') continue;
    const bdd variable = manager_->Bdd_var_by_index(first_variable_ + k);
    product = manager_->Bdd_and(
        values[k] == '1' ? variable : manager_->Bdd_not(variable), product);
  }
  return cubes_.emplace(values, product).first->second;
}
