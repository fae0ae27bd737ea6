// The small circuits, built gate by gate.
#include "small_circuits.h"

#include <vector>

namespace {

// The next values of a counter's bits incremented by `enable`.
std::vector<aig_lit> increment(aig& c, const std::vector<aig_lit>& bits,
                               aig_lit enable) {
  // Ripple-carry increment over the bits, least significant first: each next bit is the bit XOR
  // the carry, and the new carry is the bit AND the carry. For example, bits 1,0 (value 1) with
  // enable 1 give next bits 0,1 (value 2). The last carry is dropped, so the counter wraps at 2^n.
  std::vector<aig_lit> next;
  aig_lit carry = enable;
  for (aig_lit b : bits) {
    next.push_back(c.xor_of(b, carry));
    carry = c.and_of(b, carry);
  }
  return next;
}

// Builds the AND of each bit or its negation, chosen by bit i of `value`. For example, 5 over four
// bits gives b0 AND NOT b1 AND b2 AND NOT b3. Bits of `value` above bits.size() are ignored, and
// an empty `bits` gives true_lit.
aig_lit equals(aig& c, const std::vector<aig_lit>& bits, unsigned value) {
  aig_lit all = aig::true_lit;
  for (std::size_t i = 0; i < bits.size(); ++i)
    all = c.and_of(all, (value >> i) & 1 ? bits[i] : aig_not(bits[i]));
  return all;
}

std::vector<aig_lit> latches(aig& c, int count,
                             latch_start start = latch_start::zero) {
  std::vector<aig_lit> bits;
  for (int i = 0; i < count; ++i) bits.push_back(c.add_latch(start));
  return bits;
}

// `next` must be at least as long as `bits`. Each latch literal is mapped to its node's slot
// before its next-state function is set.
void connect(aig& c, const std::vector<aig_lit>& bits,
             const std::vector<aig_lit>& next) {
  for (std::size_t i = 0; i < bits.size(); ++i)
    c.set_next(c.slot(aig_node(bits[i])), next[i]);
}

}  // namespace

small_circuit counters_compared_on_top_bits() {
  // The fields are name, an empty circuit, safe = true, and the default shortest of 0.
  small_circuit s{"counters_compared_on_top_bits", {}, true};
  aig& c = s.circuit;
  auto x = latches(c, 2), y = latches(c, 2);
  connect(c, x, increment(c, x, aig::true_lit));
  // The second copy written differently: top bit toggles when the low bit is 1.
  c.set_next(c.slot(aig_node(y[0])), aig_not(y[0]));
  c.set_next(c.slot(aig_node(y[1])), c.mux(y[0], aig_not(y[1]), y[1]));
  // Both copies step through 0,1,2,3 from zero, so their top bits never differ. The header
  // explains why induction on this literal alone fails.
  c.bad = c.xor_of(x[1], y[1]);
  return s;
}

small_circuit counter_never_fifteen() {
  small_circuit s{"counter_never_fifteen", {}, true};
  aig& c = s.circuit;
  auto bits = latches(c, 4);
  const aig_lit five = equals(c, bits, 5);
  auto up = increment(c, bits, aig::true_lit);
  std::vector<aig_lit> next;
  // When the counter reads 5, every next bit is forced to 0, so the count runs 0..5 and back to 0.
  // The states 6..15 are never reached.
  for (aig_lit b : up) next.push_back(c.and_of(aig_not(five), b));
  connect(c, bits, next);
  // bad is false in the reachable states 0..5, so `safe` is true.
  c.bad = equals(c, bits, 15);
  return s;
}

small_circuit bad_input() {
  // The input can be 1 from the first step, hence a shortest counterexample of 1.
  small_circuit s{"bad_input", {}, false, 1};
  s.circuit.bad = s.circuit.add_input();
  return s;
}

small_circuit counter_reaching_ten() {
  // Reading 10 from 0 needs ten increments, each with the input at 1.
  small_circuit s{"counter_reaching_ten", {}, false, 11};
  aig& c = s.circuit;
  const aig_lit enable = c.add_input();
  auto bits = latches(c, 4);
  connect(c, bits, increment(c, bits, enable));
  c.bad = equals(c, bits, 10);
  return s;
}

small_circuit free_start_read() {
  small_circuit s{"free_start_read", {}, false, 1};
  aig& c = s.circuit;
  const aig_lit f = c.add_latch(latch_start::free);
  // Slot 0 is this circuit's only latch, so it keeps its free start value forever. A start of 1
  // makes bad true at once.
  c.set_next(0, f);
  c.bad = f;
  return s;
}

small_circuit free_start_masked() {
  small_circuit s{"free_start_masked", {}, true};
  aig& c = s.circuit;
  const aig_lit f = c.add_latch(latch_start::free);
  const aig_lit g = c.add_latch(latch_start::zero);
  // f toggles while g stays 0 from its zero start. So f AND g is 0 whatever f starts as, and the
  // circuit is safe.
  c.set_next(0, aig_not(f));
  c.set_next(1, g);
  c.bad = c.and_of(f, g);
  return s;
}

std::vector<small_circuit> all_small_circuits() {
  std::vector<small_circuit> all;
  all.push_back(counters_compared_on_top_bits());
  all.push_back(counter_never_fifteen());
  all.push_back(bad_input());
  all.push_back(counter_reaching_ten());
  all.push_back(free_start_read());
  all.push_back(free_start_masked());
  return all;
}
