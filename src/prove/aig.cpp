// The And-Inverter Graph: node creation and the structural hash of ANDs.
#include "prove/aig.h"

#include <utility>

// Node 0 is created first so that literals 0 and 1 mean false and true from the start.
aig::aig() { add_node(kind::constant, 0, 0); }

uint32_t aig::add_node(kind k, uint32_t a, uint32_t b) {
  kind_.push_back(k);
  fanin0_.push_back(a);
  fanin1_.push_back(b);
  return static_cast<uint32_t>(kind_.size() - 1);
}

aig_lit aig::add_input() {
  // An input's fanin0 holds its position among the inputs, read back by slot().
  uint32_t node = add_node(kind::input, input_count(), 0);
  inputs_.push_back(node);
  return aig_literal(node, false);
}

aig_lit aig::add_latch(latch_start start) {
  // A latch's position indexes latches_, next_ and start_ alike; its next state starts false.
  uint32_t node = add_node(kind::latch, latch_count(), 0);
  latches_.push_back(node);
  next_.push_back(false_lit);
  start_.push_back(start);
  return aig_literal(node, false);
}

// With a ≤ b, (a,b) and (b,a) share one hash key, and the constant checks need only look at a:
// and_of(5, 0) swaps to (0,5) and gives false. Only ANDs new to the hash raise and_count.
aig_lit aig::and_of(aig_lit a, aig_lit b) {
  if (a > b) std::swap(a, b);
  if (a == false_lit || a == aig_not(b)) return false_lit;
  if (a == true_lit || a == b) return b;
  const uint64_t key = (static_cast<uint64_t>(a) << 32) | b;
  auto found = strash_.find(key);
  if (found != strash_.end()) return aig_literal(found->second, false);
  uint32_t node = add_node(kind::conjunction, a, b);
  ++and_count_;
  strash_.emplace(key, node);
  return aig_literal(node, false);
}

aig_lit aig::xor_of(aig_lit a, aig_lit b) {
  return or_of(and_of(a, aig_not(b)), and_of(aig_not(a), b));
}

// Each special case avoids ANDs that would simplify away. When t == !e, c ? t : !t equals !(c xor
// t).
aig_lit aig::mux(aig_lit c, aig_lit t, aig_lit e) {
  if (t == e) return t;
  if (c == true_lit) return t;
  if (c == false_lit) return e;
  if (t == true_lit) return or_of(c, e);
  if (t == false_lit) return and_of(aig_not(c), e);
  if (e == true_lit) return or_of(aig_not(c), t);
  if (e == false_lit) return and_of(c, t);
  if (t == aig_not(e)) return aig_not(xor_of(c, t));
  return or_of(and_of(c, t), and_of(aig_not(c), e));
}
