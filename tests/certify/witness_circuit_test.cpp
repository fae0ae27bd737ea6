// Witness circuits of proofs of the prover's engines on small circuits,
// checked by the certificate checker's library: invariants of signal
// correspondence kept over one or more steps, of reachability, and
// invariants that do not hold.
#include "certify/witness_circuit.h"
#include "certify/aiger_writer.h"
#include "check/certificate.h"
#include "prove/random_simulation.h"
#include "prove/reachability.h"
#include "prove/signal_correspondence.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Two 2-bit counters that count together, compared on their top bits:
// the top bits' equality is inductive only with the low bits'.
aig counters_compared_on_top_bits() {
  aig circuit;
  aig_lit bits[2][2];
  for (auto& counter : bits)
    for (aig_lit& bit : counter) bit = circuit.add_latch(latch_start::zero);
  for (int c = 0; c < 2; ++c) {
    circuit.set_next(circuit.slot(aig_node(bits[c][0])), aig_not(bits[c][0]));
    circuit.set_next(circuit.slot(aig_node(bits[c][1])),
                     circuit.xor_of(bits[c][1], bits[c][0]));
  }
  circuit.bad = circuit.xor_of(bits[0][1], bits[1][1]);
  return circuit;
}

// A 3-bit counter that counts while its input is 1 and wraps from 5 to 0;
// bad when it reads 7.
aig counter_never_seven() {
  aig circuit;
  const aig_lit count = circuit.add_input();
  aig_lit q[3];
  for (aig_lit& bit : q) bit = circuit.add_latch(latch_start::zero);
  const aig_lit five =
      circuit.and_of(circuit.and_of(q[0], aig_not(q[1])), q[2]);
  const aig_lit step = circuit.and_of(count, aig_not(five));
  const aig_lit wrap = circuit.and_of(count, five);
  aig_lit carry = step;
  for (aig_lit bit : q) {
    const aig_lit next =
        circuit.and_of(circuit.xor_of(bit, carry), aig_not(wrap));
    carry = circuit.and_of(carry, bit);
    circuit.set_next(circuit.slot(aig_node(bit)), next);
  }
  circuit.bad = circuit.and_of(circuit.and_of(q[0], q[1]), q[2]);
  return circuit;
}

proof_invariant over_whole_circuit(const aig& circuit) {
  proof_invariant invariant;
  invariant.present = true;
  invariant.cone = circuit;
  for (uint32_t l = 0; l < circuit.latch_count(); ++l)
    invariant.cone_latch.push_back(l);
  return invariant;
}

proof_invariant correspondence_invariant(const aig& circuit, int depth) {
  const random_simulation simulation = simulate_randomly(circuit, 16, 2, 1);
  const correspondence_result proved =
      prove_by_correspondence(circuit, simulation, 1, 1000, {});
  EXPECT_EQ(proved.result.answer, engine_result::verdict::holds);
  proof_invariant invariant = over_whole_circuit(circuit);
  invariant.equal = proved.proved;
  // Classes inductive over one step are so over more: the witness that
  // keeps the earlier steps must check as well.
  invariant.equal_depth = depth;
  return invariant;
}

std::string aiger_bytes(const aig& circuit, const aiger_symbols& symbols) {
  std::ostringstream out;
  write_binary_aiger(out, circuit, symbols);
  return out.str();
}

// The checker's verdict lines on the witness of `invariant`.
std::string checked(const aig& model, const proof_invariant& invariant) {
  std::ostringstream verdict;
  orvane_check::check_certificate(
      aiger_bytes(model, {}), "model.aig",
      aiger_bytes(witness_circuit(model, invariant), witness_symbols(model)),
      "witness.aig", verdict);
  return verdict.str();
}

TEST(witness_circuit, correspondence_over_one_or_more_steps_checks) {
  const aig model = counters_compared_on_top_bits();
  for (int depth : {1, 2, 3})
    EXPECT_EQ(checked(model, correspondence_invariant(model, depth)),
              "certificate valid\n")
        << depth;
}

TEST(witness_circuit, reachability_frame_checks) {
  const aig model = counter_never_seven();
  const engine_result reached = prove_by_reachability(model, 0, {});
  ASSERT_EQ(reached.answer, engine_result::verdict::holds);
  proof_invariant invariant = over_whole_circuit(model);
  invariant.blocked = reached.inductive_cubes;
  for (uint32_t l = 0; l < model.latch_count(); ++l)
    invariant.blocked_latch.push_back(l);
  EXPECT_EQ(checked(model, invariant), "certificate valid\n");
  // Without the frame's clauses, bad = 0 alone is not inductive.
  invariant.blocked.clear();
  EXPECT_EQ(checked(model, invariant),
            "certificate invalid: the Step check fails\n");
}

TEST(witness_circuit, a_claim_that_does_not_hold_is_refused) {
  const aig model = counters_compared_on_top_bits();
  proof_invariant invariant = over_whole_circuit(model);
  // The low bit of the first counter toggles: it is no constant.
  invariant.constants.emplace_back(0, false);
  EXPECT_EQ(checked(model, invariant),
            "certificate invalid: the Step check fails\n");
  // Over three steps, the claim that both low bits differ fails at once.
  proof_invariant differ = correspondence_invariant(model, 3);
  const uint32_t low0 = model.latch_node(0), low2 = model.latch_node(2);
  differ.equal[low2] = aig_literal(low0, true);
  EXPECT_NE(checked(model, differ).find("the Base check fails"),
            std::string::npos);
}

}  // namespace
