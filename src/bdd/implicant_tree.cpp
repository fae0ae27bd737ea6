// Prime implicants through the implicant tree (Tdd). The tree of f splits
// on f's top variable x into the trees of f|x, f|!x and their consensus
// f|x & f|!x, the part of f that holds whatever x is. Walking it while
// collecting the literals chosen on the way down yields implicants; those
// that imply an earlier one are then dropped, leaving the primes. A prime is
// essential when the other primes together do not cover f.
#include "bdd/vorbel_internal.h"

#include <iostream>
#include <vector>

Tdd::Tdd(vorbel_manager* manager, const bdd& f)
    : manager(manager),
      label(),
      then_tree(nullptr),
      else_tree(nullptr),
      consensus_tree(nullptr) {
  if (manager == nullptr) {
    std::cerr << "in Tdd::Tdd() : error: bdd manager not yet created !"
              << std::endl;
    return;
  }
  if (f.node() == nullptr || f.node() == bdd_state(*manager).one_node) {
    label = f;
    return;
  }
  label = manager->Bdd_if(f);
  bdd then_side = manager->Bdd_then(f);
  bdd else_side = manager->Bdd_else(f);
  then_tree = new Tdd(manager, then_side);
  else_tree = new Tdd(manager, else_side);
  consensus_tree = new Tdd(manager, manager->Bdd_and(then_side, else_side));
}

Tdd::~Tdd() {
  delete then_tree;
  delete else_tree;
  delete consensus_tree;
}

// A product reaching a true leaf replaces the first collected implicant
// that it covers, or is appended when it covers none.
void Tdd::Bdd_implicants_loc(const bdd& product, std::list<bdd>& implicants) {
  if (manager == nullptr) return;
  if (then_tree == nullptr) {
    if (!manager->Bdd_is_one_tautologic(label)) return;
    for (bdd& implicant : implicants) {
      if (manager->Bdd_imply(implicant, product)) {
        implicant = product;
        return;
      }
    }
    implicants.push_back(product);
    return;
  }
  then_tree->Bdd_implicants_loc(manager->Bdd_and(product, label), implicants);
  else_tree->Bdd_implicants_loc(
      manager->Bdd_and(product, manager->Bdd_not(label)), implicants);
  consensus_tree->Bdd_implicants_loc(product, implicants);
}

void Tdd::Bdd_prime_implicants(std::list<bdd>& primes) {
  primes.clear();
  if (manager == nullptr) return;
  std::list<bdd> collected;
  Bdd_implicants_loc(manager->Bdd_one(), collected);
  std::vector<bdd> implicants(collected.begin(), collected.end());
  for (size_t k = 0; k < implicants.size(); ++k)
    for (size_t later = k + 1; later < implicants.size(); ++later)
      if (manager->Bdd_imply(implicants[later], implicants[k]))
        implicants[later] = manager->Bdd_zero();
  for (const bdd& implicant : implicants)
    if (!manager->Bdd_is_zero_tautologic(implicant))
      primes.push_back(implicant);
}

void vorbel_manager::Bdd_prime_implicants(const bdd& f,
                                          std::list<bdd>& primes) {
  if (f.node() == one_node) {
    primes.clear();
    primes.push_back(f);
    return;
  }
  Tdd tree(this, f);
  tree.Bdd_prime_implicants(primes);
}

void vorbel_manager::Bdd_essential_implicants(const bdd& f,
                                              std::list<bdd>& essentials,
                                              std::list<bdd>& others) {
  essentials.clear();
  others.clear();
  std::list<bdd> prime_list;
  Bdd_prime_implicants(f, prime_list);
  std::vector<bdd> primes(prime_list.begin(), prime_list.end());
  for (size_t k = 0; k < primes.size(); ++k) {
    bdd rest = Bdd_zero();
    for (size_t j = 0; j < primes.size(); ++j)
      if (j != k) rest = Bdd_or(primes[j], rest);
    if (Bdd_equiv(rest, f))
      others.push_back(primes[k]);
    else
      essentials.push_back(primes[k]);
  }
}
