// The operation cache of a vorbel_manager: a lossy, direct-mapped table of
// results of the recursive operators, in the manner of the classic packages.
//
// An entry remembers one subproblem: an operation code and two 64-bit
// operands (for a function, the node's serial number shifted left, the low
// bit set for a complemented link; see bdd_cache_operand) and its result
// (link, node). Operands are never addresses, so that which entries collide,
// and with it the work the operators do, is the same in every run. A
// new entry overwrites whatever shared its slot. Nodes are never freed while
// their manager lives, so an entry can be wrong only if its operands could
// name other things later: operands are nodes of the cache's own manager,
// a serial number that no other manager ever reuses, or a per-call number.
// The table is allocated on first use and doubles with the manager's node
// count up to a fixed bound; doubling keeps the entries it can place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bdd/zeroed_blocks.h"

class bdd_node;

// The cache operand of the function link * f(node) (vorbel_internal.h).
inline uint64_t bdd_cache_operand(int link, const bdd_node* node);

// Lookups of every operation cache of the process: one per recursive step
// of an operator that consults the cache, counted the same in every run
// (see bdd_steps in vorbel.h).
extern uint64_t bdd_cache_lookups;

class bdd_operation_cache {
public:
  // Operation codes; substitution adds the substituted variable's index
  // shifted by kCodeBits, so that each variable has its own code.
  enum operation : uint32_t {
    op_and = 1,
    op_or = 2,
    op_restrict_by_cube = 3,
    op_restrict_by_array = 4,
    op_compose = 5,
    op_transfer = 6,
    op_disjoint = 7,  // whether a conjunction is zero (the inclusion test)
  };
  static constexpr int kCodeBits = 3;

  bdd_operation_cache() : mask_(0) {}

  bool lookup(uint32_t code, uint64_t first, uint64_t second, int& link,
              bdd_node*& node) const {
    ++bdd_cache_lookups;
    if (entries_.empty()) return false;
    const entry& e = entries_[slot(code, first, second)];
    if (e.node == nullptr || e.first != first || e.second != second ||
        e.code != code)
      return false;
    link = e.link;
    node = e.node;
    return true;
  }

  void insert(uint32_t code, uint64_t first, uint64_t second, int link,
              bdd_node* node) {
    if (entries_.empty()) grow();
    entries_[slot(code, first, second)] =
        entry{first, second, node, code, link};
  }

  // Called as the manager's node count passes `nodes`: grows the table to
  // keep about one slot per node, within the bound.
  void fit(size_t nodes) {
    if (nodes > entries_.size() && entries_.size() < kMaxEntries) grow();
  }

  size_t capacity() const { return entries_.size(); }

private:
  struct entry {
    uint64_t first;
    uint64_t second;
    bdd_node* node;
    uint32_t code;
    int32_t link;
  };
  static constexpr size_t kInitialEntries = size_t{1} << 10;
  // 4 MiB: a table that stays in the processor's caches answers faster
  // than a larger one that remembers more but waits on memory at each
  // lookup (on n-queens and random 3-CNF, 2^17 entries beat 2^21).
  static constexpr size_t kMaxEntries = size_t{1} << 17;

  size_t slot(uint32_t code, uint64_t first, uint64_t second) const {
    uint64_t h = first * 0x9E3779B97F4A7C15ull;
    h ^= second * 0xC2B2AE3D27D4EB4Full;
    h ^= code * 0x165667B19E3779F9ull;
    h ^= h >> 31;
    return static_cast<size_t>(h) & mask_;
  }
  void grow();

  bdd_zeroed_array<entry> entries_;
  size_t mask_;
};
