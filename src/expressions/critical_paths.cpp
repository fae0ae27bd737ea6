// Critical-path walks over the dependency graph, and the substitution of an
// equation into its readers.
//
// The downward walk follows readers, the upward walk the variables read; both
// count equation weights and stop descending at a depth of nb_bdd_vars, which
// only a combinational cycle reaches. There the upward walk substitutes the
// equation it stands on into its readers, so that going around the cycle
// ends in an equation reading its own variable: a fatal error.
#include "Bddexpressionwood.h"

#include <cstdlib>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

#include "Bddexpression.h"

namespace {

bool in_range(const Bddexpressionwood& w, long index) {
  return index >= 0 && index < w.nb_bdd_vars;
}

Bddexpression* equation_at(const Bddexpressionwood& w, long index) {
  return in_range(w, index) ? w.exp_table[index] : nullptr;
}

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
  if (!in_range(*this, index)) return w;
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

void Bddexpressionwood::useless_local(long b) {
  if (!in_range(*this, b)) return;
  Bddexpression* e = exp_table[b];
  if (e == nullptr || users[b].empty() || e->dependances.empty()) return;
  e->internal_build_dependances();
  if (e->dependances.count(b) != 0) {
    std::cerr << "ERROR: detected self-dependance about variable : " << b
              << " !!!" << std::endl
              << "in associated expression: " << *e << std::endl
              << std::endl
              << "in associated wood:" << std::endl
              << *this << std::endl;
    std::exit(1);
  }
  for (long d : e->dependances) {
    if (!in_range(*this, d)) continue;
    users[d].erase(b);
    std::set<long> without_equation;
    for (long u : users[b]) {
      Bddexpression* reader = in_range(*this, u) ? exp_table[u] : nullptr;
      if (reader == nullptr) {
        without_equation.insert(u);
      } else if (e->bdd_exp.node() != nullptr) {
        reader->bdd_exp =
            manager->Bdd_compose(reader->bdd_exp, e->bdd_var, e->bdd_exp);
        reader->internal_build_dependances();
      }
      users[d].erase(b);
      users[d].insert(u);
    }
    for (long u : without_equation) users[b].erase(u);
  }
  users[b].clear();
}
