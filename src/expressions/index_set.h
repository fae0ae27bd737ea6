// index_set: a set of variable indexes kept as one ascending array.
//
// The forest holds one per equation (the indexes its right member reads)
// and one per variable (the equations that read it): tens of thousands for
// a large circuit, most of a few members. Up to kInline members sit in the
// set itself, more in one block of the heap, where a node-based set costs
// one allocation per member; walks go in ascending order as the set's did.
// Members added in ascending order, the usual case, go to the end at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <ostream>

class index_set {
public:
  using const_iterator = const long*;
  using iterator = const_iterator;
  using value_type = long;

  index_set() = default;
  index_set(std::initializer_list<long> members) {
    for (long m : members) insert(m);
  }
  index_set(const index_set& other) { assign(other.begin(), other.end()); }
  index_set& operator=(const index_set& other) {
    if (this != &other) {
      size_ = 0;
      assign(other.begin(), other.end());
    }
    return *this;
  }
  index_set(index_set&& other) noexcept { take(other); }
  index_set& operator=(index_set&& other) noexcept {
    if (this != &other) {
      heap_.reset();
      take(other);
    }
    return *this;
  }
  ~index_set() = default;

  // The members [first, last), given in strictly ascending order, replace
  // the set's.
  void assign_ascending(const long* first, const long* last) {
    size_ = 0;
    assign(first, last);
  }

  // True when i was not a member.
  bool insert(long i) {
    long* m = data();
    if (size_ == 0 || m[size_ - 1] < i) {
      reserve(size_ + 1);
      data()[size_++] = i;
      return true;
    }
    std::size_t at =
        static_cast<std::size_t>(std::lower_bound(m, m + size_, i) - m);
    if (m[at] == i) return false;
    reserve(size_ + 1);
    m = data();
    std::memmove(m + at + 1, m + at, (size_ - at) * sizeof(long));
    m[at] = i;
    ++size_;
    return true;
  }
  // The number of members removed: 0 or 1.
  std::size_t erase(long i) {
    long* m = data();
    long* at = std::lower_bound(m, m + size_, i);
    if (at == m + size_ || *at != i) return 0;
    std::memmove(at, at + 1, (m + size_ - at - 1) * sizeof(long));
    --size_;
    return 1;
  }
  std::size_t count(long i) const {
    return std::binary_search(begin(), end(), i) ? 1 : 0;
  }
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }

  bool operator==(const index_set& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
  }
  bool operator!=(const index_set& other) const { return !(*this == other); }

private:
  static constexpr std::size_t kInline = 4;

  long* data() { return heap_ ? heap_.get() : inline_; }
  const long* data() const { return heap_ ? heap_.get() : inline_; }
  std::size_t capacity() const { return heap_ ? capacity_ : kInline; }

  void reserve(std::size_t wanted) {
    if (wanted <= capacity()) return;
    std::size_t grown = std::max(wanted, 2 * capacity());
    std::unique_ptr<long[]> block(new long[grown]);
    std::copy(data(), data() + size_, block.get());
    heap_ = std::move(block);
    capacity_ = grown;
  }
  void assign(const long* first, const long* last) {
    const std::size_t n = static_cast<std::size_t>(last - first);
    reserve(n);
    std::copy(first, last, data());
    size_ = n;
  }
  void take(index_set& other) {
    size_ = other.size_;
    capacity_ = other.capacity_;
    heap_ = std::move(other.heap_);
    if (!heap_) std::copy(other.inline_, other.inline_ + size_, inline_);
    other.size_ = 0;
  }

  std::unique_ptr<long[]> heap_;  // the members when more than kInline
  std::size_t capacity_ = 0;      // of heap_
  std::size_t size_ = 0;
  long inline_[kInline] = {};
};

// The set form: "{" members ascending, separated by "," "}"; "{}" when empty.
std::ostream& operator<<(std::ostream& os, const index_set& s);
