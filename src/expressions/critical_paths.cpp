// Critical-path walks over the dependency graph.
//
// The downward walk follows readers, the upward walk the variables read; both
// add up equation weights and stop descending at a depth of nb_bdd_vars,
// which a walk started at depth 0 reaches only around a combinational cycle.
// There the upward walk substitutes the equation it stands on into its
// readers (useless_local), so that going around the cycle ends in an
// equation reading its own variable: a fatal error.
#include "Bddexpressionwood.h"

#include <iostream>
#include <unordered_map>
#include <unordered_set>

#include "Bddexpression.h"
#include "forest_checks.h"

namespace {

using forest_checks::equation_at;
using forest_checks::in_tables;

// The heaviest chain below (or above) a variable, and its length in steps.
struct Chain {
  long weight;
  long steps;
};

// Heaviest chains of an acyclic part of the graph, each vertex summed once.
// `neighbours` gives the readers (downward) or the variables read (upward).
// A vertex met again while on the current path is a cycle: the search then
// gives up, and the caller walks every path as the unmemoised walk does.
class ChainSearch {
public:
  enum Direction { down, up };

  ChainSearch(const Bddexpressionwood& wood, Direction direction)
      : wood_(wood), direction_(direction) {}

  // False when a cycle is reachable from index.
  bool search(long index, Chain& chain) {
    cyclic_ = false;
    chain = visit(index);
    return !cyclic_;
  }

private:
  const std::set<long>& neighbours(long index) const {
    return direction_ == down ? wood_.users[index]
                              : wood_.exp_table[index]->dependances;
  }

  // Downward: the heaviest sum of reader weights below index (0 without
  // readers). Upward: index's own weight plus the heaviest positive sum
  // above it.
  Chain visit(long index) {
    auto known = chains_.find(index);
    if (known != chains_.end()) return known->second;
    if (!on_path_.insert(index).second) {
      cyclic_ = true;
      return Chain{0, 0};
    }
    Chain best{0, 0};
    for (long next : neighbours(index)) {
      Bddexpression* e = equation_at(wood_, next);
      if (e == nullptr) continue;
      Chain above = visit(next);
      if (cyclic_) return best;
      long weight = above.weight + (direction_ == down ? e->weight : 0);
      if (weight > best.weight) best.weight = weight;
      if (above.steps + 1 > best.steps) best.steps = above.steps + 1;
    }
    if (direction_ == up) best.weight += wood_.exp_table[index]->weight;
    on_path_.erase(index);
    chains_[index] = best;
    return best;
  }

  const Bddexpressionwood& wood_;
  Direction direction_;
  std::unordered_map<long, Chain> chains_;
  std::unordered_set<long> on_path_;
  bool cyclic_ = false;
};

// The walks of every path: the depth bound stops them around a cycle.
long down_every_path(Bddexpressionwood& wood, long index, long depth, long w) {
  long best = 0;
  for (long u : wood.users[index]) {
    Bddexpression* reader = equation_at(wood, u);
    if (reader == nullptr) continue;
    if (depth < wood.nb_bdd_vars) {
      long below = down_every_path(wood, u, depth + 1, reader->weight);
      if (below > best) best = below;
    } else {
      std::cerr << "WARNING in Bddexpressionwood::down_critical_path():"
                << std::endl
                << "   possible infinite recursion due to a signals cycle"
                << std::endl;
    }
  }
  return w + best;
}

long up_every_path(Bddexpressionwood& wood, long index, long depth, long w) {
  Bddexpression* e = equation_at(wood, index);
  if (e == nullptr) return w;
  std::set<long> read = e->dependances;
  long c = e->weight;
  long best = c;
  if (depth >= wood.nb_bdd_vars) wood.useless_local(index);
  for (long d : read) {
    if (equation_at(wood, d) == nullptr) continue;
    long above = up_every_path(wood, d, depth + 1, c);
    if (above > best) best = above;
  }
  return w + best;
}

}  // namespace

// Without a cycle in reach, and with the deepest step below the depth bound,
// the walk of every path finds the same heaviest chain as the memoised
// search and writes nothing; otherwise it is walked as it is.
long Bddexpressionwood::down_critical_path(long index, long depth, long w) {
  if (!in_tables(*this, index)) return w;
  Chain chain;
  ChainSearch search(*this, ChainSearch::down);
  if (search.search(index, chain) && depth + chain.steps <= nb_bdd_vars)
    return w + chain.weight;
  return down_every_path(*this, index, depth, w);
}

long Bddexpressionwood::up_critical_path(long index, long depth, long w) {
  if (equation_at(*this, index) == nullptr) return w;
  Chain chain;
  ChainSearch search(*this, ChainSearch::up);
  if (search.search(index, chain) && depth + chain.steps < nb_bdd_vars)
    return w + chain.weight;
  return up_every_path(*this, index, depth, w);
}
