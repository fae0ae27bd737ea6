// The union of the states reached: the kept diagram, the union of the cubes,
// or the packed states split register by register.
#include "explore/reached_set.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using string_range = std::vector<const std::string*>::iterator;

bool register_is_one(const std::string& packed, std::size_t k) {
  return ((packed[k / 8] >> (k % 8)) & 1) != 0;
}

// The diagram of the states in [begin, end), which agree on the registers
// before `k`, over the registers from `k` on.
bdd diagram_from(vorbel_manager& manager, string_range begin, string_range end,
                 std::size_t k, std::size_t registers) {
  if (begin == end) return manager.Bdd_zero();
  if (k == registers) return manager.Bdd_one();
  const string_range middle = std::partition(
      begin, end,
      [k](const std::string* state) { return !register_is_one(*state, k); });
  const bdd else_f = diagram_from(manager, begin, middle, k + 1, registers);
  const bdd then_f = diagram_from(manager, middle, end, k + 1, registers);
  return manager.Bdd_make_node(static_cast<long>(k), then_f, else_f);
}

}  // namespace

bdd diagram_of_packed_states(vorbel_manager& manager,
                             const reached_set::packed_states& packed) {
  if (packed.states.empty()) return manager.Bdd_zero();
  std::vector<const std::string*> order;
  order.reserve(packed.states.size());
  for (const std::string& state : packed.states) order.push_back(&state);
  return diagram_from(manager, order.begin(), order.end(), 0, packed.registers);
}

bdd reached_set::diagram(vorbel_manager& manager) {
  if (const bdd* states = std::get_if<bdd>(&kept_)) return *states;
  if (reached_states* states = std::get_if<reached_states>(&kept_))
    return states->states();
  if (const auto* packed = std::get_if<packed_states>(&kept_))
    return diagram_of_packed_states(manager, *packed);
  return manager.Bdd_zero();
}
