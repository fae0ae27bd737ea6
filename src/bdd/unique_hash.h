// The unique table of a vorbel_manager: an open-addressing hash table from
// the exact key (variable, then node, else node, else link) to the node.
//
// A slot is one 64-bit word: the node's address in the low 48 bits and 16
// further bits of the key's hash above them, zero for a free slot. The key
// itself is read from the node, whose first fields hold it, and only when
// the 16 bits agree, so a lookup reads one slot per probe and, almost
// always, no node but the one it finds. Slots are probed linearly; nodes are
// never removed, so no tombstones are needed, and the table doubles when it
// is three quarters full: eight slots share a cache line and the 16 bits
// spare the node reads, so the longer probes cost little. Iteration visits
// every entry once, in slot order, which is all the diagnostics and the
// tests need.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bdd/zeroed_blocks.h"

class bdd_node;

// The printed identity of an entry: variable id, then id, else id, else
// link. Two distinct nodes of one manager never share one, however many
// nodes it holds (the printed signature packs ids into 20 bits).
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

// The key of a node, from its own fields.
bdd_unique_key bdd_unique_key_of(const bdd_node* node);

class bdd_unique_table {
public:
  // An entry as iteration shows it: the node's key, then the node.
  struct value_type {
    bdd_unique_key first;
    bdd_node* second;
  };

  class const_iterator {
  public:
    const_iterator(const uint64_t* slot, const uint64_t* end)
        : slot_(slot), end_(end) {
      skip_free();
    }
    const value_type& operator*() const { return current_; }
    const value_type* operator->() const { return &current_; }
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
    void skip_free();
    const uint64_t* slot_;
    const uint64_t* end_;
    value_type current_{};
  };
  using iterator = const_iterator;

  bdd_unique_table();

  // The node under the key, or null.
  bdd_node* find(int32_t var_id, const bdd_node* then_node,
                 const bdd_node* else_node, int else_link) const;
  // Enters the node under its own key, replacing the node already there.
  void assign(bdd_node* node);

  // By printed identity, for diagnostics and tests (a walk of the table):
  // the node under a key that must be present (std::out_of_range if not),
  // and the number of entries under a key.
  bdd_node* at(const bdd_unique_key& key) const;
  size_t count(const bdd_unique_key& key) const;

  size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }
  const_iterator begin() const {
    return const_iterator(slots_.data(), slots_.data() + slots_.size());
  }
  const_iterator end() const {
    return const_iterator(slots_.data() + slots_.size(),
                          slots_.data() + slots_.size());
  }

private:
  void grow();

  bdd_zeroed_array<uint64_t> slots_;
  size_t mask_;
  size_t used_;
};
