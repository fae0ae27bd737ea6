// index_set: a set of variable indexes kept as one ascending array.
//
// The forest holds one per equation (the indexes its right member reads)
// and one per variable (the equations that read it): tens of thousands for
// a large circuit, most of a few members. An array costs one allocation
// where a node-based set costs one per member, and walks in ascending order
// as the set did. Members added in ascending order, the usual case, go to
// the end at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

class index_set {
public:
  using const_iterator = std::vector<long>::const_iterator;
  using iterator = const_iterator;
  using value_type = long;

  index_set() = default;
  index_set(std::initializer_list<long> members) {
    for (long m : members) insert(m);
  }
  // Members given in strictly ascending order.
  static index_set ascending(std::vector<long> members) {
    index_set s;
    s.members_ = std::move(members);
    return s;
  }

  // True when i was not a member.
  bool insert(long i) {
    if (members_.empty() || members_.back() < i) {
      members_.push_back(i);
      return true;
    }
    const auto at = std::lower_bound(members_.begin(), members_.end(), i);
    if (*at == i) return false;
    members_.insert(at, i);
    return true;
  }
  // The number of members removed: 0 or 1.
  std::size_t erase(long i) {
    const auto at = std::lower_bound(members_.begin(), members_.end(), i);
    if (at == members_.end() || *at != i) return 0;
    members_.erase(at);
    return 1;
  }
  std::size_t count(long i) const {
    return std::binary_search(members_.begin(), members_.end(), i) ? 1 : 0;
  }
  void clear() { members_.clear(); }
  bool empty() const { return members_.empty(); }
  std::size_t size() const { return members_.size(); }
  const_iterator begin() const { return members_.begin(); }
  const_iterator end() const { return members_.end(); }

  bool operator==(const index_set& other) const {
    return members_ == other.members_;
  }
  bool operator!=(const index_set& other) const { return !(*this == other); }

private:
  std::vector<long> members_;
};

// The set form: "{" members ascending, separated by "," "}"; "{}" when empty.
std::ostream& operator<<(std::ostream& os, const index_set& s);
