// Support sets of the nodes of every vorbel_manager.
//
// A node's support (the ids of the variables its function reads) is an
// immutable sorted array interned once per distinct content: nodes with the
// same support share one array, and a node holds a single pointer to it
// (the array's length, then its ids, in one block of a chunked store). The
// support is computed when first asked for, from the supports of the node's
// children, and then kept in the node: the operators, which build most
// nodes, never pay for it. A bdd_support lives only inside its bdd_node,
// which it finds from its own address.
//
// The pool is process-wide and never shrinks, so a support stays valid for
// as long as any node refers to it, whatever manager owns the node. Joining
// the supports of a node's children is memoised by the identity of the two
// child arrays and the node's own variable, since many nodes repeat a join
// that some other node already made; a join that is not remembered merges
// into a scratch array and stores a new array only for a new content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

// The read-only view of one interned support: ascending variable ids.
class bdd_support {
public:
  using value_type = int32_t;
  using const_iterator = const int32_t*;
  using iterator = const_iterator;

  bdd_support();
  bdd_support(const bdd_support&) = delete;
  bdd_support& operator=(const bdd_support&) = delete;

  const_iterator begin() const {
    const int32_t* m = members();
    return m ? m + 1 : nullptr;
  }
  const_iterator end() const {
    const int32_t* m = members();
    return m ? m + 1 + m[0] : nullptr;
  }
  size_t size() const {
    const int32_t* m = members();
    return m ? static_cast<size_t>(m[0]) : 0;
  }
  bool empty() const { return size() == 0; }
  // 1 when the id is a member (binary search), else 0.
  size_t count(int32_t id) const;
  // 1 when the two supports share a variable.
  bool intersects(const bdd_support& other) const;
  // The interned identity: equal supports have equal identities.
  const void* identity() const { return members(); }

private:
  // The interned array (length, then ids), null when empty; computed on the
  // first call.
  const int32_t* members() const {
    return members_ != uncomputed() ? members_ : compute();
  }
  const int32_t* compute() const;
  static const int32_t* uncomputed();

  mutable const int32_t* members_;
};

// The work of the joins not found in the memo, counted the same on every
// machine: the ids of every array merged, one each, and one per join.
extern uint64_t bdd_support_work;

bool operator==(const bdd_support& s, const bdd_support& t);
bool operator==(const bdd_support& s, const std::set<int32_t>& t);
bool operator==(const std::set<int32_t>& t, const bdd_support& s);
bool operator!=(const bdd_support& s, const std::set<int32_t>& t);
