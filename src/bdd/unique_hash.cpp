// The open-addressing unique table (see unique_hash.h): hashing, lookup,
// insertion, growth, and the walks by printed identity.
#include "bdd/unique_hash.h"

#include <cassert>
#include <stdexcept>
#include <tuple>

#include "bdd/vorbel_internal.h"

// Lexicographic on the four fields, so keys can be sorted.
bool bdd_unique_key::operator<(const bdd_unique_key& other) const {
  return std::tie(index, then_id, else_id, else_link) <
         std::tie(other.index, other.then_id, other.else_id, other.else_link);
}

bdd_unique_key bdd_unique_key_of(const bdd_node* node) {
  // A null child contributes id 0. The node's var_id fills the field named index.
  return bdd_unique_key{
      node->var_id, node->then_node == nullptr ? 0 : node->then_node->id,
      node->else_node == nullptr ? 0 : node->else_node->id, node->else_link};
}

namespace {

// Must be a power of two, since mask_ is size minus one.
constexpr size_t kInitialSlots = 64;
constexpr int kAddressBits = 48;
constexpr uint64_t kAddressMask = (uint64_t{1} << kAddressBits) - 1;

uint64_t hash(int32_t var_id, const bdd_node* then_node,
              const bdd_node* else_node, int else_link) {
  uint64_t h = reinterpret_cast<uintptr_t>(then_node) * 0x9E3779B97F4A7C15ull;
  h ^= reinterpret_cast<uintptr_t>(else_node) * 0xC2B2AE3D27D4EB4Full;
  // Folds the variable and the sign of else_link into one word. For example, variable 3 with link
  // 1 gives 7, and with link -1 gives 6.
  h ^= (static_cast<uint64_t>(static_cast<uint32_t>(var_id)) * 2 +
        (else_link > 0 ? 1 : 0)) *
       0x165667B19E3779F9ull;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return h;
}

// The top 16 bits of the hash, stored above the 48-bit address in each slot.
uint64_t tag_of(uint64_t h) { return h & ~kAddressMask; }

bdd_node* node_of(uint64_t slot) {
  return reinterpret_cast<bdd_node*>(
      static_cast<uintptr_t>(slot & kAddressMask));
}

uint64_t hash_of(const bdd_node* node) {
  return hash(node->var_id, node->then_node, node->else_node, node->else_link);
}

}  // namespace

// Skips empty slots and builds the current entry's key from its node. At the end, current_ keeps
// its previous value.
void bdd_unique_table::const_iterator::skip_free() {
  while (slot_ != end_ && *slot_ == 0) ++slot_;
  if (slot_ != end_) {
    current_.second = node_of(*slot_);
    current_.first = bdd_unique_key_of(current_.second);
  }
}

bdd_unique_table::bdd_unique_table()
    : slots_(kInitialSlots), mask_(kInitialSlots - 1), used_(0) {}

bdd_node* bdd_unique_table::find(int32_t var_id, const bdd_node* then_node,
                                 const bdd_node* else_node,
                                 int else_link) const {
  const uint64_t h = hash(var_id, then_node, else_node, else_link);
  const uint64_t tag = tag_of(h);
  // Terminates because growth keeps at least a quarter of the slots empty. Reaching an empty slot
  // proves the key is absent, because entries are never removed.
  for (size_t i = h & mask_;; i = (i + 1) & mask_) {
    const uint64_t slot = slots_[i];
    if (slot == 0) return nullptr;
    // A tag mismatch rules the slot out without reading its node.
    if ((slot & ~kAddressMask) != tag) continue;
    bdd_node* node = node_of(slot);
    if (node->then_node == then_node && node->else_node == else_node &&
        node->var_id == var_id && node->else_link == else_link)
      return node;
  }
}

void bdd_unique_table::assign(bdd_node* node) {
  const uintptr_t address = reinterpret_cast<uintptr_t>(node);
  // User-space addresses of the platforms we build for take 48 bits.
  assert((address & ~kAddressMask) == 0);
  const uint64_t h = hash_of(node);
  const uint64_t entry = tag_of(h) | address;
  size_t i = h & mask_;
  // On exit from the loop without a match, i is the first empty slot on the probe path.
  for (;; i = (i + 1) & mask_) {
    const uint64_t slot = slots_[i];
    if (slot == 0) break;
    if ((slot & ~kAddressMask) != tag_of(h)) continue;
    const bdd_node* kept = node_of(slot);
    if (kept->then_node == node->then_node &&
        kept->else_node == node->else_node && kept->var_id == node->var_id &&
        kept->else_link == node->else_link) {
      slots_[i] = entry;
      return;
    }
  }
  slots_[i] = entry;
  ++used_;
  // Grows past three quarters full. With 64 slots, the 49th entry doubles the table.
  if (4 * used_ > 3 * slots_.size()) grow();
}

bdd_node* bdd_unique_table::at(const bdd_unique_key& key) const {
  // A full walk over every slot, comparing printed keys built from node ids rather than pointers.
  for (const value_type& entry : *this)
    if (entry.first == key) return entry.second;
  throw std::out_of_range("bdd_unique_table::at");
}

size_t bdd_unique_table::count(const bdd_unique_key& key) const {
  size_t found = 0;
  for (const value_type& entry : *this)
    if (entry.first == key) ++found;
  return found;
}

void bdd_unique_table::grow() {
  bdd_zeroed_array<uint64_t> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  // Rehashing reads every node; reading ahead hides most of the wait.
  constexpr size_t kAhead = 32;
  for (size_t k = 0; k < old.size(); ++k) {
    if (k + kAhead < old.size() && old[k + kAhead] != 0)
      __builtin_prefetch(node_of(old[k + kAhead]));
    if (old[k] == 0) continue;
    // The slot keeps only the top hash bits, so the probe start is recomputed from the node. The
    // slot word is copied as is, and its tag remains valid.
    const uint64_t h = hash_of(node_of(old[k]));
    size_t i = h & mask_;
    while (slots_[i] != 0) i = (i + 1) & mask_;
    slots_[i] = old[k];
  }
}
