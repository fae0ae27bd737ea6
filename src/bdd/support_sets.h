// Support sets of the nodes of every vorbel_manager.
//
// A node's support (the ids of the variables its function reads) is an
// immutable sorted array interned once per distinct content: nodes with the
// same support share one array, and a node holds a single pointer to it.
// The pool is process-wide and never shrinks, so a support stays valid for
// as long as any node refers to it, whatever manager owns the node. Joining
// the supports of a node's children is memoised by the identity of the two
// child arrays and the node's own variable, since most nodes repeat a join
// that some other node already made.
#ifndef ORVANE_BDD_SUPPORT_SETS_H
#define ORVANE_BDD_SUPPORT_SETS_H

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

  bdd_support() : members_(nullptr) {}

  const_iterator begin() const { return members_ ? members_->data() : nullptr; }
  const_iterator end() const {
    return members_ ? members_->data() + members_->size() : nullptr;
  }
  size_t size() const { return members_ ? members_->size() : 0; }
  bool empty() const { return size() == 0; }
  // 1 when the id is a member (binary search), else 0.
  size_t count(int32_t id) const;
  // 1 when the two supports share a variable.
  bool intersects(const bdd_support& other) const;
  // The interned identity: equal supports have equal identities.
  const void* identity() const { return members_; }

  // The union of two supports plus one id, interned.
  static bdd_support join(int32_t id, const bdd_support& first,
                          const bdd_support& second);

private:
  explicit bdd_support(const std::vector<int32_t>* members)
      : members_(members) {}
  const std::vector<int32_t>* members_;
};

bool operator==(const bdd_support& s, const bdd_support& t);
bool operator==(const bdd_support& s, const std::set<int32_t>& t);
bool operator==(const std::set<int32_t>& t, const bdd_support& s);
bool operator!=(const bdd_support& s, const std::set<int32_t>& t);

#endif
