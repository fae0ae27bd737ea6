// The open-addressing unique table (see unique_hash.h): insertion, growth
// and checked lookup.
#include "unique_hash.h"

#include <stdexcept>
#include <tuple>

bool bdd_unique_key::operator<(const bdd_unique_key& other) const {
  return std::tie(index, then_id, else_id, else_link) <
         std::tie(other.index, other.then_id, other.else_id, other.else_link);
}

namespace {
constexpr size_t kInitialSlots = 64;
}

bdd_unique_table::bdd_unique_table()
    : slots_(kInitialSlots),
      mask_(kInitialSlots - 1),
      used_(0) {}

void bdd_unique_table::assign(const bdd_unique_key& key, bdd_node* node) {
  size_t i = hash(key) & mask_;
  for (;;) {
    value_type& slot = slots_[i];
    if (slot.second == nullptr) break;
    if (slot.first == key) {
      slot.second = node;
      return;
    }
    i = (i + 1) & mask_;
  }
  slots_[i] = value_type{key, node};
  ++used_;
  if (2 * used_ > slots_.size()) grow();
}

bdd_node* bdd_unique_table::at(const bdd_unique_key& key) const {
  bdd_node* node = find(key);
  if (node == nullptr) throw std::out_of_range("bdd_unique_table::at");
  return node;
}

void bdd_unique_table::grow() {
  bdd_zeroed_array<value_type> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  for (size_t k = 0; k < old.size(); ++k) {
    const value_type& entry = old[k];
    if (entry.second == nullptr) continue;
    size_t i = hash(entry.first) & mask_;
    while (slots_[i].second != nullptr) i = (i + 1) & mask_;
    slots_[i] = entry;
  }
}
