// Critical-path walks over the dependency graph.
//
// The downward walk follows readers, the upward walk the variables read; both
// add up equation weights and stop descending at a depth of nb_bdd_vars,
// which a walk started at depth 0 reaches only around a combinational cycle.
// There the upward walk substitutes the equation it stands on into its
// readers (useless_local), so that going around the cycle ends in an
// equation reading its own variable: a fatal error.
#include "expressions/Bddexpressionwood.h"

#include <iostream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "expressions/Bddexpression.h"
#include "expressions/forest_checks.h"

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
  const index_set& neighbours(long index) const {
    return direction_ == down ? wood_.users[index]
                              : wood_.exp_table[index]->dependances;
  }

  // Downward: the heaviest sum of reader weights below index (0 without
  // readers). Upward: index's own weight plus the heaviest positive sum
  // above it. Chains are as deep as the circuit's logic: the walk keeps its
  // own stack.
  Chain visit(long root) {
    std::vector<Frame> stack;
    Chain result{0, 0};
    if (enter(root, stack, result)) return result;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == top.end) {
        if (direction_ == up)
          top.best.weight += wood_.exp_table[top.index]->weight;
        on_path_.erase(top.index);
        chains_[top.index] = top.best;
        result = top.best;
        stack.pop_back();
        if (!stack.empty()) absorb(stack.back(), result);
        continue;
      }
      const long next = *top.next++;
      Bddexpression* e = equation_at(wood_, next);
      if (e == nullptr) continue;
      top.step_weight = direction_ == down ? e->weight : 0;
      Chain above{0, 0};
      if (!enter(next, stack, above)) continue;
      if (cyclic_) return Chain{0, 0};
      absorb(stack.back(), above);
    }
    return result;
  }

  // A vertex whose neighbours are being walked.
  struct Frame {
    long index;
    index_set::const_iterator next;
    index_set::const_iterator end;
    Chain best;
    long step_weight;  // of the neighbour being walked
  };

  // True with `chain` set when index is known, or closes a cycle; otherwise
  // its frame is pushed.
  bool enter(long index, std::vector<Frame>& stack, Chain& chain) {
    auto known = chains_.find(index);
    if (known != chains_.end()) {
      chain = known->second;
      return true;
    }
    if (!on_path_.insert(index).second) {
      cyclic_ = true;
      chain = Chain{0, 0};
      return true;
    }
    const index_set& around = neighbours(index);
    stack.push_back({index, around.begin(), around.end(), Chain{0, 0}, 0});
    return false;
  }

  static void absorb(Frame& frame, const Chain& above) {
    long weight = above.weight + frame.step_weight;
    if (weight > frame.best.weight) frame.best.weight = weight;
    if (above.steps + 1 > frame.best.steps) frame.best.steps = above.steps + 1;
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
  const index_set read = e->dependances;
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
