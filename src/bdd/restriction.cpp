// Quantification and restriction of functions of a vorbel_manager:
// existential quantification of one variable, the cofactor by a cube (given
// as a cube or as a literal array) and restriction by an arbitrary condition,
// which for a cube is the cofactor and otherwise the conjunction of the
// cofactors by the cubes that Bdd_satisfy picks from the condition.
#include "bdd/vorbel_internal.h"

#include <cassert>
#include <vector>

namespace {

// The restriction recursion: a fixed variable follows one edge, a free one
// rebuilds the node from both restricted children. Results at free
// variables are cached under `code` and `key`, which name the literal array
// for as long as it is in use: the cube it was read from, or the number of
// the call that passed it.
bdd_node* restrict_by_literals(vorbel_manager& m, int a, bdd_node* x,
                               const int* literals, uint32_t code, uint64_t key,
                               int& out) {
  assert(x != nullptr);
  out = a;
  if (x == bdd_state(m).one_node) return x;
  int32_t index = bdd_state(m).index_of_id[x->var_id];
  if (literals[index] == 1)
    return restrict_by_literals(m, a, x->then_node, literals, code, key, out);
  if (literals[index] != 2)
    return restrict_by_literals(m, a * x->else_link, x->else_node, literals,
                                code, key, out);

  const uint64_t operand = bdd_cache_operand(a, x);
  {
    int link;
    bdd_node* node;
    if (bdd_state(m).cache.lookup(code, operand, key, link, node)) {
      out = link;
      return node;
    }
  }
  int then_link = 1;
  bdd_node* then_result =
      restrict_by_literals(m, a, x->then_node, literals, code, key, then_link);
  int else_link = 1;
  bdd_node* else_result = restrict_by_literals(
      m, a * x->else_link, x->else_node, literals, code, key, else_link);
  bdd_node* result;
  if (then_result == else_result && then_link == else_link) {
    out = then_link;
    result = then_result;
  } else {
    out = 1;
    result = m.Find_or_create_bdd_node(index, then_link, else_link, then_result,
                                       else_result, out);
  }
  if (result != nullptr)
    bdd_state(m).cache.insert(code, operand, key, out, result);
  return result;
}

// The literals of a cube from the top, as Bdd_node_to_literals reads them:
// visit(index, 1) for a positive literal, visit(index, 0) for a negative one.
template <typename Visit>
void for_each_cube_literal(const vorbel_manager& m, int link, bdd_node* cube,
                           Visit visit) {
  for (bdd_node* n = cube; n != bdd_state(m).one_node;) {
    int32_t index = bdd_state(m).index_of_id[n->var_id];
    if (n->then_node == bdd_state(m).one_node &&
        n->else_node == bdd_state(m).one_node) {
      visit(index, link == 1 ? 1 : 0);
      return;
    }
    if (n->then_node == bdd_state(m).one_node) {
      visit(index, 0);
      link *= n->else_link;
      n = n->else_node;
    } else {
      visit(index, 1);
      n = n->then_node;
    }
  }
}

}  // namespace

bdd vorbel_manager::Bdd_exist(const bdd& f, const bdd& v) {
  if ((Bdd_is_var(v) || Bdd_is_negvar(v)) && Bdd_depends_on(f, v)) {
    bdd with_v = Bdd_cube_reduce(f, v);
    bdd with_not_v = Bdd_cube_reduce(f, Bdd_not(v));
    return Bdd_or(with_not_v, with_v);
  }
  return f;
}

bdd vorbel_manager::Bdd_cube_reduce(const bdd& f, const bdd& cube) {
  int link = 1;
  bdd_node* node = Bdd_cube_reduce(f.link_type(), f.node(), cube.link_type(),
                                   cube.node(), link);
  return bdd(this, link, node);
}

bdd_node* vorbel_manager::Bdd_cube_reduce(int a, bdd_node* x,
                                          const int* literals, int& out) {
  return restrict_by_literals(*this, a, x, literals,
                              bdd_operation_cache::op_restrict_by_array,
                              ++restriction_calls, out);
}

// A function that reads none of the cube's variables is its own
// restriction: the recursion would rebuild every node as it is.
bdd_node* vorbel_manager::Bdd_cube_reduce(int a, bdd_node* x, int b,
                                          bdd_node* cube, int& out) {
  assert(x != nullptr && cube != nullptr);
  if (x != one_node && cube != one_node &&
      !x->support.intersects(cube->support)) {
    out = a;
    return x;
  }
  return Bdd_cube_cofactor(a, x, b, cube, out);
}

bdd vorbel_manager::Bdd_cube_cofactor(const bdd& f, const bdd& cube) {
  int link = 1;
  bdd_node* node = Bdd_cube_cofactor(f.link_type(), f.node(), cube.link_type(),
                                     cube.node(), link);
  return bdd(this, link, node);
}

// A function whose top variable comes after every variable of the cube
// reads none of them, and is its own cofactor.
bdd_node* vorbel_manager::Bdd_cube_cofactor(int a, bdd_node* x, int b,
                                            bdd_node* cube, int& out) {
  assert(x != nullptr);
  out = a;
  if (x == one_node) return x;
  assert(cube != nullptr);
  if (cube == one_node) return x;
  // The literal array stays all free (2) between calls: only the entries of
  // the cube's variables are written, then cleared, whatever the number of
  // variables of the manager.
  cube_literals.resize(static_cast<size_t>(var_count), 2);
  int32_t deepest = -1;
  for_each_cube_literal(*this, b, cube,
                        [this, &deepest](int32_t index, int value) {
                          cube_literals[index] = value;
                          deepest = index;
                        });
  bdd_node* result = x;
  if (deepest >= index_of_id[x->var_id])
    result = restrict_by_literals(*this, a, x, cube_literals.data(),
                                  bdd_operation_cache::op_restrict_by_cube,
                                  bdd_cache_operand(b, cube), out);
  for_each_cube_literal(
      *this, b, cube, [this](int32_t index, int) { cube_literals[index] = 2; });
  return result;
}

bdd vorbel_manager::Bdd_reduce(const bdd& f, const bdd& condition) {
  if (!exists_common_variables(f, condition)) return f;
  if (Bdd_is_cube(condition)) return Bdd_cube_reduce(f, condition);

  bdd result = Bdd_one();
  bdd rest = condition;
  while (rest != Bdd_zero()) {
    bdd cube = Bdd_satisfy(rest);
    assert(Bdd_is_cube(cube));  // one satisfying path of a non-zero function
    result = Bdd_and(result, Bdd_cube_reduce(f, cube));
    rest = Bdd_and(rest, Bdd_not(cube));
  }
  return result;
}
