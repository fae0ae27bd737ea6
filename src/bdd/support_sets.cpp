// The process-wide pool of interned support arrays and the memoised join
// that builds a node's support from its children's (see support_sets.h).
#include "bdd/support_sets.h"

#include <cstddef>

#include <algorithm>
#include <iterator>
#include <memory>

#include "bdd/vorbel_internal.h"

namespace {

// Mixes each id into the hash in order, seeded with the count, so the same ids in the same order
// always land in the same slot of a given table size. grow recomputes it from a stored array's
// length word and ids.
uint64_t content_hash(const int32_t* ids, size_t count) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ count;
  for (size_t k = 0; k < count; ++k) {
    h ^= static_cast<uint32_t>(ids[k]);
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  return h;
}

// A join seen recently: (id, first array, second array) -> result array.
struct join_entry {
  // first, second and result all point into the pool's interned arrays, which are never freed.
  // Comparing these pointers therefore compares contents.
  const int32_t* first;
  const int32_t* second;
  int32_t id;
  const int32_t* result;
};

// Interned arrays are laid out as the length, then the ascending ids. slots_ indexes them by
// content for intern. joins_ remembers recent joins for bdd_support::compute.
class support_pool {
public:
  support_pool()
      : slots_(kInitialSlots, nullptr),
        used_(0),
        joins_(kJoinSlots, join_entry{nullptr, nullptr, -1, nullptr}) {}

  // The interned array with these ids (ascending, at least one).
  const int32_t* intern(const int32_t* ids, size_t count) {
    // slots_.size() is a power of two: it starts at 1024 and grow only doubles it. So masking
    // equals taking the remainder.
    size_t mask = slots_.size() - 1;
    size_t i = content_hash(ids, count) & mask;
    // Linear probing ends at the first empty slot. No array is ever removed, so an equal array
    // cannot sit past that gap.
    for (; slots_[i] != nullptr; i = (i + 1) & mask) {
      const int32_t* kept = slots_[i];
      if (static_cast<size_t>(kept[0]) == count &&
          std::equal(ids, ids + count, kept + 1))
        return kept;
    }
    int32_t* stored = store(count + 1);
    stored[0] = static_cast<int32_t>(count);
    std::copy(ids, ids + count, stored + 1);
    slots_[i] = stored;
    // Keeps the table at most half full. With 1024 slots, the 513th array triggers a doubling.
    if (2 * ++used_ > slots_.size()) grow();
    return stored;
  }

  // A direct-mapped memo with one entry per hash value. A colliding join simply overwrites the
  // older one, so callers must check all four fields of the returned entry.
  join_entry& slot(int32_t id, const int32_t* first, const int32_t* second) {
    uint64_t h = reinterpret_cast<uintptr_t>(first) * 0x9E3779B97F4A7C15ull;
    h ^= reinterpret_cast<uintptr_t>(second) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<uint64_t>(static_cast<uint32_t>(id)) *
         0x165667B19E3779F9ull;
    h ^= h >> 32;
    return joins_[h & (kJoinSlots - 1)];
  }

  // Reused merge buffer for compute. intern copies out of it, so its contents may be discarded
  // after each join.
  std::vector<int32_t> scratch;

private:
  static constexpr size_t kInitialSlots = 1024;
  static constexpr size_t kJoinSlots = size_t{1} << 16;
  static constexpr size_t kChunk = size_t{1} << 16;

  // Bump allocation from chunks of at least kChunk ids. When a request does not fit, the rest of
  // the current chunk is abandoned and a new one is started. The arrays never move, so their
  // pointers stay valid.
  int32_t* store(size_t length) {
    if (length > free_) {
      const size_t size = std::max(kChunk, length);
      chunks_.push_back(std::make_unique<int32_t[]>(size));
      next_ = chunks_.back().get();
      free_ = size;
    }
    int32_t* block = next_;
    next_ += length;
    free_ -= length;
    return block;
  }

  void grow() {
    std::vector<const int32_t*> old(slots_.size() * 2, nullptr);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const int32_t* kept : old) {
      if (kept == nullptr) continue;
      size_t i = content_hash(kept + 1, static_cast<size_t>(kept[0])) & mask;
      while (slots_[i] != nullptr) i = (i + 1) & mask;
      slots_[i] = kept;
    }
  }

  std::vector<std::unique_ptr<int32_t[]>> chunks_;
  int32_t* next_ = nullptr;
  size_t free_ = 0;
  std::vector<const int32_t*> slots_;
  size_t used_;
  std::vector<join_entry> joins_;
};

support_pool& pool() {
  // Never deleted, so interned arrays stay readable for the whole process.
  static support_pool* the_pool = new support_pool();  // lives to the end
  return *the_pool;
}

}  // namespace

uint64_t bdd_support_work = 0;

size_t bdd_support::count(int32_t id) const {
  // Relies on the ids being ascending.
  return std::binary_search(begin(), end(), id) ? 1 : 0;
}

// Merge walk over both ascending arrays. For {1,4} and {2,4}: 1<2 advances a, 4>2 advances b, then
// 4==4 returns true.
bool bdd_support::intersects(const bdd_support& other) const {
  const int32_t* a = begin();
  const int32_t* a_end = end();
  const int32_t* b = other.begin();
  const int32_t* b_end = other.end();
  while (a != a_end && b != b_end) {
    if (*a < *b)
      ++a;
    else if (*b < *a)
      ++b;
    else
      return true;
  }
  return false;
}

const int32_t* bdd_support::uncomputed() {
  // Only the marker's address matters. It differs from null, which means an empty support, and
  // from every pool array.
  static const int32_t marker = 0;
  return &marker;
}

bdd_support::bdd_support() : members_(uncomputed()) {}

// The node that holds this support.
const int32_t* bdd_support::compute() const {
  // Recovers the owning node from this member's own offset. This is only valid because a
  // bdd_support exists solely as bdd_node::support.
  const bdd_node* node = reinterpret_cast<const bdd_node*>(
      reinterpret_cast<const char*>(this) - offsetof(bdd_node, support));
  if (node->var_id < 0) {
    members_ = nullptr;
    return members_;
  }
  // Asking for a child's members may recursively compute that child's support first.
  const int32_t* first =
      node->then_node != nullptr ? node->then_node->support.members() : nullptr;
  const int32_t* second =
      node->else_node != nullptr ? node->else_node->support.members() : nullptr;
  const int32_t id = node->var_id;

  support_pool& p = pool();
  join_entry& entry = p.slot(id, first, second);
  // The entry may belong to another join that hashed to the same slot, so every field is checked.
  if (entry.result != nullptr && entry.id == id && entry.first == first &&
      entry.second == second) {
    members_ = entry.result;
    return members_;
  }
  const auto ids_of = [](const int32_t* m) {
    return std::make_pair(m ? m + 1 : nullptr, m ? m + 1 + m[0] : nullptr);
  };
  const auto a = ids_of(first);
  const auto b = ids_of(second);
  std::vector<int32_t>& merged = p.scratch;
  merged.clear();
  // Equal child arrays, or two null ones, make the union the array itself.
  if (first == second)
    merged.assign(a.first, a.second);
  else
    std::set_union(a.first, a.second, b.first, b.second,
                   std::back_inserter(merged));
  // Inserts the node's own id in order unless a child already has it. For then {2,5}, else {5,7}
  // and id 1: the union is {2,5,7}, and the result is {1,2,5,7}, interned as [4,1,2,5,7], adding 5
  // to the work count.
  auto place = std::lower_bound(merged.begin(), merged.end(), id);
  if (place == merged.end() || *place != id) merged.insert(place, id);
  const int32_t* result = p.intern(merged.data(), merged.size());
  bdd_support_work += 1 + merged.size();
  entry = join_entry{first, second, id, result};
  members_ = result;
  return members_;
}

bool operator==(const bdd_support& s, const bdd_support& t) {
  // Interning makes equal contents share a pointer, so the identity test settles most cases. Two
  // empty supports are both null.
  return s.identity() == t.identity() ||
         (s.size() == t.size() && std::equal(s.begin(), s.end(), t.begin()));
}

bool operator==(const bdd_support& s, const std::set<int32_t>& t) {
  // std::set iterates in ascending order, so an element-wise comparison matches.
  return s.size() == t.size() && std::equal(s.begin(), s.end(), t.begin());
}

bool operator==(const std::set<int32_t>& t, const bdd_support& s) {
  return s == t;
}

bool operator!=(const bdd_support& s, const std::set<int32_t>& t) {
  return !(s == t);
}
