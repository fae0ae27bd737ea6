// Quantification and restriction of functions of a vorbel_manager:
// existential quantification of one variable, the cofactor by a cube (given
// as a cube or as a literal array) and restriction by an arbitrary condition,
// which for a cube is the cofactor and otherwise the conjunction of the
// cofactors by the cubes that Bdd_satisfy picks from the condition.
#include "vorbel.h"

#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

[[noreturn]] void null_function_in_cube_reduce() {
  std::cerr << "Error in Bdd_cube_reduce(): bdd has a Null pointer!"
            << std::endl;
  std::exit(1);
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
  bdd_node* node =
      Bdd_cube_reduce(f.link_type(), f.node(), cube.link_type(), cube.node(),
                      link);
  return bdd(this, link, node);
}

// The restriction recursion: a fixed variable follows one edge, a free one
// rebuilds the node from both restricted children.
bdd_node* vorbel_manager::Bdd_cube_reduce(int a, bdd_node* x,
                                          const int* literals, int& out) {
  if (x == nullptr) null_function_in_cube_reduce();
  out = a;
  if (x == one_node) return x;
  int32_t index = index_of_id[x->var_id];
  if (literals[index] == 1)
    return Bdd_cube_reduce(a, x->then_node, literals, out);
  if (literals[index] != 2)
    return Bdd_cube_reduce(a * x->else_link, x->else_node, literals, out);

  int then_link = 1;
  bdd_node* then_result = Bdd_cube_reduce(a, x->then_node, literals, then_link);
  int else_link = 1;
  bdd_node* else_result =
      Bdd_cube_reduce(a * x->else_link, x->else_node, literals, else_link);
  if (then_result == else_result && then_link == else_link) {
    out = then_link;
    return then_result;
  }
  out = 1;
  return Find_or_create_bdd_node(index, then_link, else_link, then_result,
                                 else_result, out);
}

bdd_node* vorbel_manager::Bdd_cube_reduce(int a, bdd_node* x, int b,
                                          bdd_node* cube, int& out) {
  if (x == nullptr) null_function_in_cube_reduce();
  out = a;
  if (x == one_node) return x;
  if (cube == nullptr) {
    std::cerr << "Error in Bdd_cube_reduce(): assertion has a Null pointer!"
              << std::endl;
    std::exit(1);
  }
  if (cube == one_node) return x;
  std::vector<int> literals(var_count);
  Bdd_node_to_literals(b, cube, literals.data());
  return Bdd_cube_reduce(a, x, literals.data(), out);
}

bdd vorbel_manager::Bdd_reduce(const bdd& f, const bdd& condition) {
  if (!exists_common_variables(f, condition)) return f;
  if (Bdd_is_cube(condition)) return Bdd_cube_reduce(f, condition);

  bdd result = Bdd_one();
  bdd rest = condition;
  while (rest != Bdd_zero()) {
    bdd cube = Bdd_satisfy(rest);
    if (!Bdd_is_cube(cube)) {
      std::cerr << "ERREUR sur !!!" << std::endl;
      Print_bdd_structure(std::cerr, cube);
      std::exit(1);
    }
    result = Bdd_and(result, Bdd_cube_reduce(f, cube));
    rest = Bdd_and(rest, Bdd_not(cube));
  }
  return result;
}
