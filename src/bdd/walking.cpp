// The calls through which other folders walk a diagram without the node's
// fields: the top index, the top index with both cofactors in one call, the
// descent by values of the top variables, node ids and signatures, the
// support, node requests from two handles, and the inclusion test (the
// constant tests need no node field: they are inline in vorbel.h).
//
// The inclusion test is the conjunction's recursion with every result
// reduced to "is it zero": f implies g exactly when f & !g is zero, and
// a branch that is not zero ends the search. It only reads nodes, and
// keeps its answers in the operation cache like the operators do.
#include "bdd/vorbel_internal.h"

#include <cassert>
#include <utility>

long vorbel_manager::Bdd_top_index(const bdd& f) const {
  const bdd_node* node = f.node();
  assert(node != nullptr);
  if (node->var_id < 0) return -1;
  return index_of_id[node->var_id];
}

// f is read whole before either result is written: it may be one of them.
long vorbel_manager::Bdd_split(const bdd& f, bdd& then_f, bdd& else_f) const {
  const bdd whole = f;
  const bdd_node* node = whole.node();
  assert(node != nullptr);
  if (node->var_id < 0) {
    then_f = whole;
    else_f = whole;
    return -1;
  }
  then_f = bdd(whole.manager_ref(), whole.link_type(), node->then_node);
  else_f = bdd(whole.manager_ref(), whole.link_type() * node->else_link,
               node->else_node);
  return index_of_id[node->var_id];
}

bdd vorbel_manager::Bdd_make_node(long index, const bdd& then_f,
                                  const bdd& else_f) {
  assert(then_f.node() != nullptr && else_f.node() != nullptr);
  assert(index >= 0 && index < var_count);
  assert(Bdd_is_constant(then_f) || index < Bdd_top_index(then_f));
  assert(Bdd_is_constant(else_f) || index < Bdd_top_index(else_f));
  if (then_f == else_f) return then_f;
  int link = 1;
  bdd_node* node =
      Find_or_create_bdd_node(index, then_f.link_type(), else_f.link_type(),
                              then_f.node(), else_f.node(), link);
  return bdd(this, link, node);
}

bdd vorbel_manager::Bdd_descend(const bdd& f, const std::string& values) {
  const bdd_node* node = f.node();
  assert(node != nullptr);
  int link = f.link_type();
  const long levels = static_cast<long>(values.size());
  while (node != one_node) {
    const long index = index_of_id[node->var_id];
    if (index >= levels) break;
    if (values[static_cast<size_t>(index)] == '1') {
      node = node->then_node;
    } else {
      link *= node->else_link;
      node = node->else_node;
    }
  }
  return bdd(this, link, const_cast<bdd_node*>(node));
}

const bdd_support& vorbel_manager::Bdd_support_ids(const bdd& f) const {
  assert(f.node() != nullptr);
  return f.node()->support;
}

long vorbel_manager::Node_id(const bdd& f) const {
  assert(f.node() != nullptr);
  return f.node()->id;
}

int64_t vorbel_manager::Node_signature(const bdd& f) const {
  assert(f.node() != nullptr);
  return f.node()->signature;
}

namespace {

// Whether (a, x) & (b, y) is the constant zero.
bool conjunction_is_zero(vorbel_manager_state& m, int a, bdd_node* x, int b,
                         bdd_node* y) {
  if (x == m.one_node) return a == -1 || (y == m.one_node && b == -1);
  if (y == m.one_node) return b == -1;
  if (x == y) return a != b;

  // The conjunction is symmetric: the operands are ordered for the cache.
  uint64_t first = bdd_cache_operand(a, x);
  uint64_t second = bdd_cache_operand(b, y);
  if (second < first) std::swap(first, second);
  int answer;
  bdd_node* unused;
  if (m.cache.lookup(bdd_operation_cache::op_disjoint, first, second, answer,
                     unused))
    return answer == 1;

  const int32_t ix = m.index_of_id[x->var_id];
  const int32_t iy = m.index_of_id[y->var_id];
  bool zero;
  if (ix < iy) {
    zero = conjunction_is_zero(m, a, x->then_node, b, y) &&
           conjunction_is_zero(m, a * x->else_link, x->else_node, b, y);
  } else if (ix > iy) {
    zero = conjunction_is_zero(m, a, x, b, y->then_node) &&
           conjunction_is_zero(m, a, x, b * y->else_link, y->else_node);
  } else {
    zero = conjunction_is_zero(m, a, x->then_node, b, y->then_node) &&
           conjunction_is_zero(m, a * x->else_link, x->else_node,
                               b * y->else_link, y->else_node);
  }
  m.cache.insert(bdd_operation_cache::op_disjoint, first, second, zero ? 1 : -1,
                 m.one_node);
  return zero;
}

}  // namespace

bool vorbel_manager::Bdd_implies(const bdd& f, const bdd& g) {
  assert(f.node() != nullptr && g.node() != nullptr);
  // f => g: f & !g is zero.
  return conjunction_is_zero(*this, f.link_type(), f.node(), -g.link_type(),
                             g.node());
}
