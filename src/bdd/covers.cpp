// Sums of products of functions of a vorbel_manager: the method selector and
// methods 0 (disjoint satisfying paths), 1 (method 0 enlarged literal by
// literal, then made irredundant; every printed function uses it) and 2
// (prime implicants, essential ones first), and the single implicant used to
// simplify under an assumption. The products and their order are what the
// user reads in logs and result files, so every step keeps its order.
#include "bdd/vorbel_internal.h"

#include <cassert>
#include <iostream>
#include <vector>

namespace {

// Covers are only asked of functions of the manager that covers them.
[[maybe_unused]] bool own_function(const vorbel_manager* m, const bdd& f) {
  return f.manager_ref() == m && f.node() != nullptr;
}

}  // namespace

void vorbel_manager::Bdd_sop(const bdd& f, std::list<bdd>& cover, int method) {
  assert(own_function(this, f));
  switch (method) {
    case 1: Bdd_sop_1(f, cover); break;
    case 2: Bdd_sop_2(f, cover); break;
    case 3: Bdd_sop_2plus(f, cover); break;
    default: Bdd_sop_0(f, cover); break;
  }
}

void vorbel_manager::Bdd_sop_0(const bdd& f, std::list<bdd>& cover) {
  cover.clear();
  if (Bdd_is_one_tautologic(f)) {
    cover.push_back(f);
    return;
  }
  bdd rest = f;
  while (!Bdd_is_zero_tautologic(rest)) {
    bdd cube = Bdd_satisfy(rest);
    rest = Bdd_and(rest, Bdd_not(cube));
    cover.push_back(cube);
  }
}

void vorbel_manager::Bdd_sop_1(const bdd& f, std::list<bdd>& cover) {
  cover.clear();
  if (f.node() == one_node) {
    cover.push_back(f);
    return;
  }
  std::list<bdd> disjoint;
  Bdd_sop_0(f, disjoint);

  // Drop literals in index order while the product still implies f.
  std::vector<bdd> products;
  std::vector<int> presence(var_count);
  for (const bdd& product : disjoint) {
    bdd current = product;
    Present_variables(product, presence.data());
    for (int32_t i = 0; i < var_count; ++i) {
      if (!presence[i]) continue;
      bdd enlarged = Bdd_exist(current, Bdd_var_by_index(i));
      if (Bdd_is_one_tautologic(Bdd_reduce(f, enlarged))) current = enlarged;
    }
    products.push_back(current);
  }

  // A product is dropped when the others, as they stand, still cover f.
  for (size_t k = 0; k < products.size(); ++k) {
    bdd others = Bdd_zero();
    for (size_t j = 0; j < products.size(); ++j)
      if (j != k) others = Bdd_or(products[j], others);
    if (Bdd_equiv(others, f)) products[k] = Bdd_zero();
  }
  for (const bdd& product : products)
    if (!Bdd_is_zero_tautologic(product)) cover.push_back(product);
}

void vorbel_manager::Bdd_sop_2(const bdd& f, std::list<bdd>& cover) {
  cover.clear();
  std::list<bdd> essentials;
  std::list<bdd> others;
  Bdd_essential_implicants(f, essentials, others);

  bdd covered = Bdd_zero();
  for (const bdd& prime : essentials) {
    cover.push_back(prime);
    covered = Bdd_or(prime, covered);
  }

  // First add primes that are disjoint from what is covered, then, if that
  // stalls, any prime that still adds something.
  bool stalled = false;
  while (!Bdd_equiv(covered, f)) {
    bdd before = covered;
    for (const bdd& prime : others) {
      if (Bdds_excl(covered, prime)) {
        cover.push_back(prime);
        covered = Bdd_or(prime, covered);
        break;
      }
    }
    if (covered == before) {
      stalled = true;
      break;
    }
  }
  if (stalled) {
    for (const bdd& prime : others) {
      if (Bdd_equiv(covered, f)) break;
      bdd widened = Bdd_or(prime, covered);
      if (widened != covered) {
        cover.push_back(prime);
        covered = widened;
      }
    }
  }

  std::list<bdd> method_1_cover;
  Bdd_sop_1(f, method_1_cover);
  if (method_1_cover.size() < cover.size()) cover = method_1_cover;
}

bdd vorbel_manager::Bdd_one_implicant(const bdd& f) {
  assert(own_function(this, f));
  if (Bdd_is_zero_tautologic(f)) return Bdd_zero();
  if (Bdd_is_one_tautologic(f)) return Bdd_one();
  if (Bdd_is_var(f)) return Bdd_if(f);
  if (Bdd_is_negvar(f)) return Bdd_not(Bdd_if(f));

  bdd top = Bdd_if(f);
  bdd then_side = Bdd_then(f);
  if (Bdd_is_one_tautologic(then_side)) return top;
  bdd else_side = Bdd_else(f);
  if (Bdd_is_zero_tautologic(then_side))
    return Bdd_and(Bdd_not(top), Bdd_one_implicant(else_side));
  if (Bdd_is_one_tautologic(else_side)) return Bdd_not(top);
  if (Bdd_is_zero_tautologic(else_side))
    return Bdd_and(top, Bdd_one_implicant(then_side));
  // The side over fewer variables gives the shorter implicant; ties go to
  // the then side.
  if (else_side.node()->support.size() < then_side.node()->support.size())
    return Bdd_and(Bdd_not(top), Bdd_one_implicant(else_side));
  return Bdd_and(top, Bdd_one_implicant(then_side));
}
