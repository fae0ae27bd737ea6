// Classes of latches split by the hashed next-state signal of their
// members until none splits.
#include "prove/structural_latches.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

// Each node's signal with every latch read as its class's first latch and
// equal ANDs numbered alike (folding constants and repeated or
// complementary operands): a literal over numbers of distinct signals.
std::vector<aig_lit> hashed_signals(const aig& circuit,
                                    const std::vector<uint32_t>& first) {
  const uint32_t nodes = circuit.node_count();
  std::vector<aig_lit> signal(nodes, aig::false_lit);
  std::unordered_map<uint64_t, uint32_t> ands;
  uint32_t next_number = 1;
  for (uint32_t n = 1; n < nodes; ++n) {
    switch (circuit.node_kind(n)) {
      case aig::kind::input:
        signal[n] = aig_literal(next_number++, false);
        break;
      case aig::kind::latch:
        signal[n] = first[n] == n ? aig_literal(next_number++, false)
                                  : signal[first[n]];
        break;
      case aig::kind::conjunction: {
        auto read = [&](aig_lit l) { return signal[aig_node(l)] ^ (l & 1); };
        aig_lit a = read(circuit.fanin0(n)), b = read(circuit.fanin1(n));
        if (a > b) std::swap(a, b);
        if (a == aig::false_lit || a == aig_not(b)) {
          signal[n] = aig::false_lit;
        } else if (a == aig::true_lit || a == b) {
          signal[n] = b;
        } else {
          const uint64_t key = (uint64_t(a) << 32) | b;
          auto [it, fresh] = ands.emplace(key, next_number);
          if (fresh) ++next_number;
          signal[n] = aig_literal(it->second, false);
        }
        break;
      }
      case aig::kind::constant: break;
    }
  }
  return signal;
}

}  // namespace

std::vector<aig_lit> structurally_equal_latches(
    const aig& circuit, const random_simulation& simulation) {
  const uint32_t nodes = circuit.node_count();
  // A latch's class, numbered by its first latch (the lowest node); a free
  // start value is a class of its own.
  std::vector<uint32_t> first(nodes);
  for (uint32_t n = 0; n < nodes; ++n) first[n] = n;
  {
    std::map<std::tuple<int, uint64_t, bool>, uint32_t> by_key;
    for (uint32_t l = 0; l < circuit.latch_count(); ++l) {
      const uint32_t n = circuit.latch_node(l);
      if (circuit.start(l) == latch_start::free) continue;
      const auto key =
          std::make_tuple(int(circuit.start(l)), simulation.signature[n],
                          bool(simulation.phase[n]));
      first[n] = by_key.emplace(key, n).first->second;
    }
  }
  // Each round costs a pass over the circuit; classes that still split
  // after kRounds merge nothing (a long chain of registers that random
  // runs never set, split one register per round).
  constexpr int kRounds = 64;
  for (int round = 0;; ++round) {
    if (round == kRounds) {
      for (uint32_t n = 0; n < nodes; ++n) first[n] = n;
      break;
    }
    const std::vector<aig_lit> signal = hashed_signals(circuit, first);
    std::map<std::pair<uint32_t, aig_lit>, uint32_t> by_next;
    bool split = false;
    std::vector<uint32_t> refined = first;
    for (uint32_t l = 0; l < circuit.latch_count(); ++l) {
      const uint32_t n = circuit.latch_node(l);
      const aig_lit next = circuit.next(l);
      const aig_lit key = signal[aig_node(next)] ^ (next & 1);
      refined[n] =
          by_next.emplace(std::make_pair(first[n], key), n).first->second;
      if (refined[n] != first[n]) split = true;
    }
    first.swap(refined);
    if (!split) break;
  }
  std::vector<aig_lit> replacement(nodes);
  for (uint32_t n = 0; n < nodes; ++n)
    replacement[n] = aig_literal(first[n], false);
  return replacement;
}
