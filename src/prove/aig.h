// aig: an And-Inverter Graph, the circuit every engine of the prover reads.
//
// Node 0 is the constant false; every other node is a primary input, a
// latch (a register's current value) or a two-input AND. A literal is twice
// a node number plus one for negation, so literal 0 is false and 1 is true.
// Nodes are numbered in creation order and an AND is created after its two
// fanins, so walking nodes upwards is a topological order; only a latch's
// next-state literal may point forwards. ANDs are structurally hashed: the
// same pair of fanins always gives the same node, and the trivial cases
// (a constant, a repeated or complementary fanin) give no node at all.
//
// A latch starts at 0, at 1, or free (its first value is chosen once, like
// an input read before the first step). The property is one literal, `bad`:
// the circuit is safe when no run from a start state ever makes it 1.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

using aig_lit = uint32_t;

inline uint32_t aig_node(aig_lit lit) { return lit >> 1; }
inline bool aig_negated(aig_lit lit) { return lit & 1; }
inline aig_lit aig_not(aig_lit lit) { return lit ^ 1; }
inline aig_lit aig_literal(uint32_t node, bool negated) {
  return node * 2 + (negated ? 1 : 0);
}

enum class latch_start : uint8_t { zero, one, free };

class aig {
public:
  static constexpr aig_lit false_lit = 0;
  static constexpr aig_lit true_lit = 1;
  enum class kind : uint8_t { constant, input, latch, conjunction };

  aig();

  aig_lit add_input();
  // A new latch with no next state yet (false until set).
  aig_lit add_latch(latch_start start);
  void set_next(uint32_t latch, aig_lit next) { next_[latch] = next; }

  aig_lit and_of(aig_lit a, aig_lit b);
  aig_lit or_of(aig_lit a, aig_lit b) {
    return aig_not(and_of(aig_not(a), aig_not(b)));
  }
  aig_lit xor_of(aig_lit a, aig_lit b);
  // c ? t : e
  aig_lit mux(aig_lit c, aig_lit t, aig_lit e);

  uint32_t node_count() const { return static_cast<uint32_t>(kind_.size()); }
  kind node_kind(uint32_t node) const { return kind_[node]; }
  // The fanins of an AND node.
  aig_lit fanin0(uint32_t node) const { return fanin0_[node]; }
  aig_lit fanin1(uint32_t node) const { return fanin1_[node]; }
  // The position of an input node among the inputs, of a latch node among
  // the latches.
  uint32_t slot(uint32_t node) const { return fanin0_[node]; }

  uint32_t input_count() const { return static_cast<uint32_t>(inputs_.size()); }
  uint32_t latch_count() const {
    return static_cast<uint32_t>(latches_.size());
  }
  uint32_t input_node(uint32_t input) const { return inputs_[input]; }
  uint32_t latch_node(uint32_t latch) const { return latches_[latch]; }
  aig_lit next(uint32_t latch) const { return next_[latch]; }
  latch_start start(uint32_t latch) const { return start_[latch]; }
  uint32_t and_count() const { return and_count_; }

  aig_lit bad = false_lit;

private:
  uint32_t add_node(kind k, uint32_t a, uint32_t b);

  std::vector<kind> kind_;
  std::vector<uint32_t> fanin0_;
  std::vector<uint32_t> fanin1_;
  std::vector<uint32_t> inputs_;
  std::vector<uint32_t> latches_;
  std::vector<aig_lit> next_;
  std::vector<latch_start> start_;
  std::unordered_map<uint64_t, uint32_t> strash_;
  uint32_t and_count_ = 0;
};
