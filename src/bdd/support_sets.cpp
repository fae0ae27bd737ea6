// The process-wide pool of interned support arrays and the memoised join
// that builds a node's support from its children's (see support_sets.h).
#include "support_sets.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_set>

namespace {

struct content_hash {
  size_t operator()(const std::vector<int32_t>* v) const {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ v->size();
    for (int32_t id : *v) {
      h ^= static_cast<uint32_t>(id);
      h *= 0xBF58476D1CE4E5B9ull;
      h ^= h >> 31;
    }
    return static_cast<size_t>(h);
  }
};

struct content_equal {
  bool operator()(const std::vector<int32_t>* a,
                  const std::vector<int32_t>* b) const {
    return *a == *b;
  }
};

// A join seen recently: (id, first array, second array) -> result array.
struct join_entry {
  const void* first;
  const void* second;
  int32_t id;
  const std::vector<int32_t>* result;
};

class support_pool {
public:
  support_pool() : joins_(kJoinSlots, join_entry{nullptr, nullptr, -1, nullptr}) {}

  const std::vector<int32_t>* intern(std::vector<int32_t>& candidate) {
    auto found = interned_.find(&candidate);
    if (found != interned_.end()) return *found;
    storage_.push_back(
        std::make_unique<std::vector<int32_t>>(std::move(candidate)));
    const std::vector<int32_t>* kept = storage_.back().get();
    interned_.insert(kept);
    return kept;
  }

  join_entry& slot(int32_t id, const void* first, const void* second) {
    uint64_t h = reinterpret_cast<uintptr_t>(first) * 0x9E3779B97F4A7C15ull;
    h ^= reinterpret_cast<uintptr_t>(second) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x165667B19E3779F9ull;
    h ^= h >> 32;
    return joins_[h & (kJoinSlots - 1)];
  }

private:
  static constexpr size_t kJoinSlots = size_t{1} << 14;
  std::vector<std::unique_ptr<std::vector<int32_t>>> storage_;
  std::unordered_set<const std::vector<int32_t>*, content_hash, content_equal>
      interned_;
  std::vector<join_entry> joins_;
};

support_pool& pool() {
  static support_pool* the_pool = new support_pool();  // lives to the end
  return *the_pool;
}

}  // namespace

size_t bdd_support::count(int32_t id) const {
  return std::binary_search(begin(), end(), id) ? 1 : 0;
}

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

bdd_support bdd_support::join(int32_t id, const bdd_support& first,
                              const bdd_support& second) {
  join_entry& entry = pool().slot(id, first.members_, second.members_);
  if (entry.result != nullptr && entry.id == id &&
      entry.first == first.members_ && entry.second == second.members_)
    return bdd_support(entry.result);

  std::vector<int32_t> merged;
  merged.reserve(first.size() + second.size() + 1);
  std::set_union(first.begin(), first.end(), second.begin(), second.end(),
                 std::back_inserter(merged));
  auto place = std::lower_bound(merged.begin(), merged.end(), id);
  if (place == merged.end() || *place != id) merged.insert(place, id);
  const std::vector<int32_t>* result = pool().intern(merged);
  entry = join_entry{first.members_, second.members_, id, result};
  return bdd_support(result);
}

bool operator==(const bdd_support& s, const bdd_support& t) {
  return s.identity() == t.identity() ||
         (s.size() == t.size() && std::equal(s.begin(), s.end(), t.begin()));
}

bool operator==(const bdd_support& s, const std::set<int32_t>& t) {
  return s.size() == t.size() && std::equal(s.begin(), s.end(), t.begin());
}

bool operator==(const std::set<int32_t>& t, const bdd_support& s) {
  return s == t;
}

bool operator!=(const bdd_support& s, const std::set<int32_t>& t) {
  return !(s == t);
}
