// The two-literal clauses under a literal, and the classes of equal inputs
// and latches they give (a union-find with the parity of each member).
#include "check/implied_equalities.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

namespace orvane_check {
namespace {

class parity_classes {
public:
  explicit parity_classes(std::size_t variables)
      : parent_(variables), parity_(variables, 0) {
    for (std::size_t v = 0; v < variables; ++v)
      parent_[v] = static_cast<unsigned>(v);
  }

  // The class's variable, and whether `v` is its negation.
  std::pair<unsigned, unsigned> find(unsigned v) {
    unsigned parity = 0;
    unsigned root = v;
    while (parent_[root] != root) {
      parity ^= parity_[root];
      root = parent_[root];
    }
    // Every variable on the way now points at the root.
    unsigned at = v, at_parity = parity;
    while (parent_[at] != root && at != root) {
      const unsigned next = parent_[at], next_parity = at_parity ^ parity_[at];
      parent_[at] = root;
      parity_[at] = at_parity;
      at = next;
      at_parity = next_parity;
    }
    return {root, parity};
  }

  // a = b XOR parity; a claim against the classes already made (a = NOT a:
  // the literal is never 1) is left out.
  void join(unsigned a, unsigned b, unsigned parity) {
    const auto [root_a, parity_a] = find(a);
    const auto [root_b, parity_b] = find(b);
    if (root_a == root_b) return;
    parent_[root_b] = root_a;
    parity_[root_b] = parity_a ^ parity_b ^ parity;
  }

private:
  std::vector<unsigned> parent_;
  std::vector<unsigned> parity_;  // v = parent XOR parity
};

}  // namespace

std::vector<unsigned> implied_equalities(const aiger_circuit& circuit,
                                         unsigned holds) {
  const std::size_t variables = std::size_t{circuit.max_variable} + 1;
  std::vector<const aiger_gate*> gate_of(variables, nullptr);
  for (const aiger_gate& gate : circuit.gates) gate_of[gate.lhs / 2] = &gate;
  // The rank of each variable: inputs and latches first, then the gates in
  // their order, so that a class's first member is defined before the
  // others.
  std::vector<unsigned> rank(variables, 0);
  unsigned next_rank = 1;
  for (unsigned input : circuit.inputs) rank[input / 2] = next_rank++;
  for (const aiger_latch& latch : circuit.latches)
    rank[latch.literal / 2] = next_rank++;
  for (const aiger_gate& gate : circuit.gates) rank[gate.lhs / 2] = next_rank++;

  // The two-literal clauses among the conjuncts, the constant left out.
  std::set<std::pair<unsigned, unsigned>> clauses;
  std::vector<char> visited(2 * variables, 0);
  std::vector<unsigned> stack{holds};
  while (!stack.empty()) {
    const unsigned literal = stack.back();
    stack.pop_back();
    if (visited[literal] != 0) continue;
    visited[literal] = 1;
    const aiger_gate* gate = gate_of[literal / 2];
    if (gate == nullptr) continue;
    if (literal % 2 == 0) {
      stack.push_back(gate->rhs0);
      stack.push_back(gate->rhs1);
    } else if (gate->rhs0 / 2 != 0 && gate->rhs1 / 2 != 0) {
      // NOT (x AND y) is the clause (NOT x OR NOT y).
      clauses.insert(std::minmax(gate->rhs0 ^ 1u, gate->rhs1 ^ 1u));
    }
  }

  parity_classes classes(variables);
  for (const auto& [p, q] : clauses)
    if (clauses.count(std::minmax(p ^ 1u, q ^ 1u)) != 0)
      // (p OR q) and (NOT p OR NOT q): p = NOT q.
      classes.join(p / 2, q / 2, (p % 2) ^ (q % 2) ^ 1u);

  // Each class stands as its member of the least rank.
  std::vector<unsigned> first(variables);
  for (std::size_t v = 0; v < variables; ++v)
    first[v] = static_cast<unsigned>(v);
  for (std::size_t v = 0; v < variables; ++v) {
    const unsigned root = classes.find(static_cast<unsigned>(v)).first;
    if (rank[v] < rank[first[root]]) first[root] = static_cast<unsigned>(v);
  }
  std::vector<unsigned> same(variables);
  for (std::size_t v = 0; v < variables; ++v) {
    const auto [root, parity] = classes.find(static_cast<unsigned>(v));
    const unsigned stands = first[root];
    same[v] = 2 * stands + (parity ^ classes.find(stands).second);
  }
  return same;
}

}  // namespace orvane_check
