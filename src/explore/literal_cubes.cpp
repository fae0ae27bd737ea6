// Cubes of literal values, memoised by their value strings.
#include "explore/literal_cubes.h"

literal_cubes::literal_cubes(vorbel_manager* manager, long first_variable)
    : manager_(manager), first_variable_(first_variable) {}

const bdd& literal_cubes::cube(const std::string& values) {
  if (values.size() <= kPackedValues) {
    uint64_t key = static_cast<uint64_t>(values.size()) << 56;
    for (std::size_t k = 0; k < values.size(); ++k) {
      const uint64_t value = values[k] == '1' ? 1 : values[k] == '0' ? 2 : 0;
      key |= value << (2 * k);
    }
    const auto found = packed_cubes_.find(key);
    if (found != packed_cubes_.end()) return found->second;
    return packed_cubes_.emplace(key, build(values)).first->second;
  }
  auto found = cubes_.find(values);
  if (found != cubes_.end()) return found->second;
  return cubes_.emplace(values, build(values)).first->second;
}

// Built from the last literal up, each conjunction adding one node above the
// ones before: built from the first, every conjunction would copy the whole
// cube so far.
bdd literal_cubes::build(const std::string& values) {
  bdd product = manager_->Bdd_one();
  for (long k = static_cast<long>(values.size()) - 1; k >= 0; --k) {
    if (values[k] != '0' && values[k] != '1') continue;
    const bdd variable = manager_->Bdd_var_by_index(first_variable_ + k);
    product = manager_->Bdd_and(
        values[k] == '1' ? variable : manager_->Bdd_not(variable), product);
  }
  return product;
}
