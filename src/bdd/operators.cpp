// Boolean operators of a vorbel_manager.
//
// Conjunction and disjunction are the two recursive primitives; every other
// connective is built from them and from free negation, computing its parts
// in a fixed order, since that order decides which node ids are spent.
// Each primitive keeps its recursion in one function: terminal cases, then
// the split on the top variable (then side before else side), the merge of
// equal halves and the node request. Past the terminal cases, each looks its
// operands up in the operation cache (both are symmetric, so the operands
// are ordered first). A hit returns the canonical node an earlier call
// built, so results, link types and even node ids are those of a run
// without the cache: a repeated subproblem only finds nodes that exist.
#include "bdd/vorbel_internal.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <utility>

namespace {

bool is_terminal(const bdd_node* node) { return node->var_id < 0; }

long node_index(const vorbel_manager& manager, const bdd_node* node) {
  return bdd_state(manager).index_of_id[node->var_id];
}

// The terminal cases of conjunction (or of disjunction): true when they
// decide (out, result).
template <bool Conjunction>
bool terminal_case(vorbel_manager& manager, int a, bdd_node* x, int b,
                   bdd_node* y, int& out, bdd_node*& result) {
  bdd_node* one = bdd_state(manager).one_node;
  if (is_terminal(x)) {
    if ((a == 1) == Conjunction) {
      out = b;
      result = y;
    } else {
      out = Conjunction ? -1 : 1;
      result = one;
    }
    return true;
  }
  if (is_terminal(y)) {
    if ((b == 1) == Conjunction) {
      out = a;
      result = x;
    } else {
      out = Conjunction ? -1 : 1;
      result = one;
    }
    return true;
  }
  if (x == y) {
    if (a == b) {
      out = a;
      result = x;
    } else {
      out = Conjunction ? -1 : 1;
      result = one;
    }
    return true;
  }
  return false;
}

// The recursion of conjunction (or of disjunction): terminal cases, the
// cache, the split on the top variable (then side first), the merge of
// equal halves, the node request and the check of the result.
template <bool Conjunction>
bdd_node* apply(vorbel_manager& manager, int a, bdd_node* x, int b, bdd_node* y,
                int& out) {
  bdd_node* result;
  if (terminal_case<Conjunction>(manager, a, x, b, y, out, result))
    return result;

  constexpr uint32_t code =
      Conjunction ? bdd_operation_cache::op_and : bdd_operation_cache::op_or;
  uint64_t first = bdd_cache_operand(a, x);
  uint64_t second = bdd_cache_operand(b, y);
  if (second < first) std::swap(first, second);
  if (bdd_state(manager).cache.lookup(code, first, second, out, result))
    return result;

  const long ix = node_index(manager, x);
  const long iy = node_index(manager, y);
  long top;
  int then_link = 0;
  int else_link = 0;
  bdd_node* then_result;
  bdd_node* else_result;
  if (ix < iy) {
    top = ix;
    then_result = apply<Conjunction>(manager, a, x->then_node, b, y, then_link);
    else_result = apply<Conjunction>(manager, a * x->else_link, x->else_node, b,
                                     y, else_link);
  } else if (ix > iy) {
    top = iy;
    then_result = apply<Conjunction>(manager, b, y->then_node, a, x, then_link);
    else_result = apply<Conjunction>(manager, b * y->else_link, y->else_node, a,
                                     x, else_link);
  } else {
    top = ix;
    then_result = apply<Conjunction>(manager, a, x->then_node, b, y->then_node,
                                     then_link);
    else_result = apply<Conjunction>(manager, a * x->else_link, x->else_node,
                                     b * y->else_link, y->else_node, else_link);
  }

  if (then_result == else_result && then_link == else_link) {
    out = then_link;
    result = then_result;
  } else {
    out = 1;
    result = manager.Find_or_create_bdd_node(top, then_link, else_link,
                                             then_result, else_result, out);
  }

  // The result never tests a variable above both operands' tops (a broken
  // order map would make it so).
  assert(result == nullptr || is_terminal(result) ||
         node_index(manager, result) >= std::min(ix, iy));
  if (result != nullptr)
    bdd_state(manager).cache.insert(code, first, second, out, result);
  return result;
}

}  // namespace

// --- node-level primitives

bdd_node* vorbel_manager::Bdd_and(int a, bdd_node* x, int b, bdd_node* y,
                                  int& out) {
  assert(x != nullptr && y != nullptr);
  return apply<true>(*this, a, x, b, y, out);
}

bdd_node* vorbel_manager::Bdd_or(int a, bdd_node* x, int b, bdd_node* y,
                                 int& out) {
  assert(x != nullptr && y != nullptr);
  return apply<false>(*this, a, x, b, y, out);
}

// --- handle operations

bdd vorbel_manager::Bdd_and(const bdd& f, const bdd& g) {
  int out = 0;
  bdd_node* node =
      Bdd_and(f.link_type(), f.node(), g.link_type(), g.node(), out);
  return bdd(this, out, node);
}

bdd vorbel_manager::Bdd_or(const bdd& f, const bdd& g) {
  int out = 0;
  bdd_node* node =
      Bdd_or(f.link_type(), f.node(), g.link_type(), g.node(), out);
  return bdd(this, out, node);
}

bdd vorbel_manager::Bdd_xor(const bdd& f, const bdd& g) {
  const bdd not_f = Bdd_not(f);
  const bdd not_g = Bdd_not(g);
  const bdd f_only = Bdd_and(f, not_g);
  const bdd g_only = Bdd_and(not_f, g);
  return Bdd_or(f_only, g_only);
}

bdd vorbel_manager::Bdd_xnor(const bdd& f, const bdd& g) {
  return Bdd_not(Bdd_xor(f, g));
}

bdd vorbel_manager::Bdd_eq(const bdd& f, const bdd& g) {
  return Bdd_xnor(f, g);
}

int vorbel_manager::Bdd_equiv(const bdd& f, const bdd& g) {
  return Bdd_is_one_tautologic(Bdd_xnor(f, g));
}

int vorbel_manager::Bdd_imply(const bdd& f, const bdd& g) {
  return Bdd_is_one_tautologic(Bdd_or(Bdd_not(f), g));
}

int vorbel_manager::Bdds_excl(const bdd& f, const bdd& g) {
  return Bdd_is_zero_tautologic(Bdd_and(f, g));
}

bdd vorbel_manager::Bdd_ite(const bdd& f, const bdd& g, const bdd& h) {
  const bdd not_f = Bdd_not(f);
  const bdd f_and_g = Bdd_and(f, g);
  const bdd not_f_and_h = Bdd_and(not_f, h);
  return Bdd_or(f_and_g, not_f_and_h);
}

bdd vorbel_manager::Bdd_ite(int link, long index, const bdd& g, const bdd& h) {
  bdd condition;
  if (index == -1) {
    condition = bdd(this, link, one_node);
  } else {
    assert(index >= 0 && index < var_count);
    condition = bdd(this, link, var_node_by_id[id_of_index[index]]);
  }
  return Bdd_ite(condition, g, h);
}

// --- substitution

bdd vorbel_manager::Bdd_compose(const bdd& f, const bdd& v, const bdd& g) {
  if (!Bdd_is_var(v)) {
    std::cerr
        << "Warning in vorbel_manager::Bdd_compose(): second parametre is "
           "not a variable!"
        << std::endl;
    return Bdd_zero();
  }
  return Bdd_compose_loc(f, v, g);
}

// Substitution results are cached under a code of their own per substituted
// variable, and only when every handle belongs to this manager: the queries
// on a foreign handle write a message at each step, which a cache hit would
// skip.
bdd vorbel_manager::Bdd_compose_loc(const bdd& f, const bdd& v, const bdd& g) {
  if (f.node() == nullptr || is_terminal(f.node())) return f;
  const bool cached = f.manager_ref() == this && v.manager_ref() == this &&
                      g.manager_ref() == this && v.node() != nullptr &&
                      g.node() != nullptr;
  uint32_t code = 0;
  uint64_t first = 0;
  uint64_t second = 0;
  if (cached) {
    code = bdd_operation_cache::op_compose +
           (static_cast<uint32_t>(Bdd_if_index(v) + 3)
            << bdd_operation_cache::kCodeBits);
    first = bdd_cache_operand(f.link_type(), f.node());
    second = bdd_cache_operand(g.link_type(), g.node());
    int link;
    bdd_node* node;
    if (cache.lookup(code, first, second, link, node))
      return bdd(this, link, node);
  }
  const bdd then_part = Bdd_compose_loc(Bdd_then(f), v, g);
  const bdd else_part = Bdd_compose_loc(Bdd_else(f), v, g);
  const int top_index = Bdd_if_index(f);
  bdd result = top_index == Bdd_if_index(v)
                   ? Bdd_ite(g, then_part, else_part)
                   : Bdd_ite(1, top_index, then_part, else_part);
  if (cached && result.node() != nullptr)
    cache.insert(code, first, second, result.link_type(), result.node());
  return result;
}
