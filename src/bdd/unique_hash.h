// The unique table of a vorbel_manager: an open-addressing hash table from
// the exact key (variable, then id, else id, else link) to the node.
//
// Slots hold (key, node) pairs and are probed linearly; a slot whose node is
// null is free. Nodes are never removed, so no tombstones are needed, and
// the table doubles when it is half full. Iteration visits every entry once
// (in slot order), which is all the diagnostics and the manager's
// destructor need; lookups cost one hash and, on average, one or two probes.
#ifndef ORVANE_BDD_UNIQUE_HASH_H
#define ORVANE_BDD_UNIQUE_HASH_H

#include <cstddef>
#include <cstdint>

#include "zeroed_blocks.h"

class bdd_node;

// Exact key of the unique table: two distinct nodes never share one, however
// many nodes a manager holds (the printed signature packs ids into 20 bits).
struct bdd_unique_key {
  int32_t index;
  int32_t then_id;
  int32_t else_id;
  int32_t else_link;
  bool operator<(const bdd_unique_key& other) const;
  bool operator==(const bdd_unique_key& other) const {
    return index == other.index && then_id == other.then_id &&
           else_id == other.else_id && else_link == other.else_link;
  }
};

class bdd_unique_table {
public:
  // An entry: the key, then the node (null in a free slot).
  struct value_type {
    bdd_unique_key first;
    bdd_node* second;
  };

  class const_iterator {
  public:
    const_iterator(const value_type* slot, const value_type* end)
        : slot_(slot), end_(end) {
      skip_free();
    }
    const value_type& operator*() const { return *slot_; }
    const value_type* operator->() const { return slot_; }
    const_iterator& operator++() {
      ++slot_;
      skip_free();
      return *this;
    }
    bool operator==(const const_iterator& other) const {
      return slot_ == other.slot_;
    }
    bool operator!=(const const_iterator& other) const {
      return slot_ != other.slot_;
    }

  private:
    void skip_free() {
      while (slot_ != end_ && slot_->second == nullptr) ++slot_;
    }
    const value_type* slot_;
    const value_type* end_;
  };
  using iterator = const_iterator;

  bdd_unique_table();

  // The node under the key, or null.
  bdd_node* find(const bdd_unique_key& key) const {
    size_t i = hash(key) & mask_;
    for (;;) {
      const value_type& slot = slots_[i];
      if (slot.second == nullptr) return nullptr;
      if (slot.first == key) return slot.second;
      i = (i + 1) & mask_;
    }
  }
  // Enters the node under the key, replacing the node already there.
  void assign(const bdd_unique_key& key, bdd_node* node);

  // The node under a key that must be present (std::out_of_range if not).
  bdd_node* at(const bdd_unique_key& key) const;
  size_t count(const bdd_unique_key& key) const {
    return find(key) != nullptr ? 1 : 0;
  }
  size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }
  const_iterator begin() const {
    return const_iterator(slots_.data(), slots_.data() + slots_.size());
  }
  const_iterator end() const {
    return const_iterator(slots_.data() + slots_.size(),
                          slots_.data() + slots_.size());
  }

  static size_t hash(const bdd_unique_key& key) {
    uint64_t h = static_cast<uint32_t>(key.index) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint32_t>(key.then_id) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<uint32_t>(key.else_id) * 0x165667B19E3779F9ull;
    h ^= static_cast<uint64_t>(key.else_link > 0);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<size_t>(h);
  }

private:
  void grow();

  bdd_zeroed_array<value_type> slots_;
  size_t mask_;
  size_t used_;
};

#endif
