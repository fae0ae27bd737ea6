// Each engine on small hand-built circuits of known verdict; every
// counterexample replayed on the circuit.
#include "prove/bounded_model_checking.h"
#include "prove/circuit_reduction.h"
#include "prove/random_simulation.h"
#include "prove/reachability.h"
#include "prove/signal_correspondence.h"
#include "small_circuits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AigTest, ConjunctionsAreHashedAndFolded) {
  aig c;
  const aig_lit a = c.add_input(), b = c.add_input();
  EXPECT_EQ(c.and_of(a, b), c.and_of(b, a));
  EXPECT_EQ(c.and_of(a, aig_not(a)), aig::false_lit);
  EXPECT_EQ(c.and_of(a, aig::true_lit), a);
  EXPECT_EQ(c.and_of(a, a), a);
  EXPECT_EQ(c.and_of(a, aig::false_lit), aig::false_lit);
  EXPECT_EQ(c.and_count(), 1u);
  EXPECT_EQ(c.mux(a, b, b), b);
  EXPECT_EQ(c.mux(a, aig::true_lit, aig::false_lit), a);
  EXPECT_EQ(c.mux(a, aig::false_lit, aig::true_lit), aig_not(a));
}

TEST(AigTest, ReductionKeepsOnlyTheConeOfBadAndEveryInput) {
  aig c;
  const aig_lit a = c.add_input(), b = c.add_input();
  const aig_lit kept = c.add_latch(latch_start::one);
  c.add_latch(latch_start::zero);  // read by nothing bad reads
  c.set_next(0, c.and_of(kept, a));
  c.set_next(1, b);
  c.bad = aig_not(kept);
  const reduced_circuit r = reduce_circuit(c, {});
  EXPECT_EQ(r.circuit.input_count(), 2u);
  ASSERT_EQ(r.circuit.latch_count(), 1u);
  EXPECT_EQ(r.original_latch[0], 0u);
  EXPECT_EQ(r.circuit.start(0), latch_start::one);
}

class small_circuits_test : public ::testing::TestWithParam<small_circuit> {};

TEST_P(small_circuits_test,
       BoundedModelCheckingFindsTheShortestCounterexample) {
  const small_circuit& s = GetParam();
  const engine_result r = bounded_model_check(s.circuit, 16, 1000000, {});
  if (s.safe) {
    EXPECT_EQ(r.answer, engine_result::verdict::unknown);
    return;
  }
  ASSERT_EQ(r.answer, engine_result::verdict::fails);
  EXPECT_EQ(r.depth, s.shortest);
  EXPECT_TRUE(trace_violates(s.circuit, r.trace));
}

// Also with a new solver whenever a cube's clause has gone from its frame.
TEST_P(small_circuits_test, ReachabilityDecides) {
  const small_circuit& s = GetParam();
  for (long worn_out : {1000L, 0L}) {
    SCOPED_TRACE("worn out at " + std::to_string(worn_out));
    int frames_seen = 0;
    const engine_result r = prove_by_reachability(
        s.circuit, 0, [&](int f) { frames_seen = f; }, worn_out);
    if (s.safe) {
      EXPECT_EQ(r.answer, engine_result::verdict::holds);
      EXPECT_GE(frames_seen, 1);
      continue;
    }
    ASSERT_EQ(r.answer, engine_result::verdict::fails);
    EXPECT_GE(r.depth, s.shortest);
    EXPECT_TRUE(trace_violates(s.circuit, r.trace));
  }
}

// A bound of conflicts may stop reachability in any query, whose answer
// must then be read as neither sat nor unsat: every answer is unknown or
// right, and an ample bound decides.
TEST_P(small_circuits_test, ReachabilityWithinConflictsIsUnknownOrRight) {
  const small_circuit& s = GetParam();
  for (long conflicts : {1L, 2L, 3L, 5L, 8L, 13L, 21L, 1000000L}) {
    SCOPED_TRACE("within " + std::to_string(conflicts) + " conflicts");
    const engine_result r =
        prove_by_reachability(s.circuit, 0, {}, 1000, conflicts);
    if (conflicts == 1000000L) {
      EXPECT_NE(r.answer, engine_result::verdict::unknown);
    }
    if (r.answer == engine_result::verdict::holds) {
      EXPECT_TRUE(s.safe);
    }
    if (r.answer == engine_result::verdict::fails) {
      EXPECT_FALSE(s.safe);
      EXPECT_TRUE(trace_violates(s.circuit, r.trace));
    }
  }
}

TEST_P(small_circuits_test, SimulationAndCorrespondenceNeverClaimWhatIsFalse) {
  const small_circuit& s = GetParam();
  const random_simulation sim = simulate_randomly(s.circuit, 16, 2, 7);
  if (sim.violated) {
    EXPECT_FALSE(s.safe);
    EXPECT_TRUE(trace_violates(s.circuit, sim.trace));
    return;
  }
  const correspondence_result r =
      prove_by_correspondence(s.circuit, sim, 2, 1000, {});
  if (r.result.answer == engine_result::verdict::holds) {
    EXPECT_TRUE(s.safe);
  }
  if (r.result.answer == engine_result::verdict::fails) {
    EXPECT_FALSE(s.safe);
    EXPECT_TRUE(trace_violates(s.circuit, r.result.trace));
  }
}

INSTANTIATE_TEST_SUITE_P(Prove, small_circuits_test,
                         ::testing::ValuesIn(all_small_circuits()),
                         [](const auto& info) { return info.param.name; });

TEST(CorrespondenceTest, ProvesWhatTheTopBitsAloneDoNotMakeInductive) {
  const small_circuit s = counters_compared_on_top_bits();
  // One step of plain induction fails: equal top bits, unequal low bits.
  const random_simulation sim = simulate_randomly(s.circuit, 16, 1, 3);
  ASSERT_FALSE(sim.violated);
  const correspondence_result r =
      prove_by_correspondence(s.circuit, sim, 1, 1000, {});
  EXPECT_EQ(r.result.answer, engine_result::verdict::holds);
  EXPECT_EQ(r.result.depth, 1);
}

TEST(CorrespondenceTest, MergingWhatItProvedKeepsTheRuns) {
  // The circuit reduced by the proved classes has the same verdict.
  const small_circuit s = counter_reaching_ten();
  const random_simulation sim =
      simulate_randomly(s.circuit, 4, 1, 3);  // too short to reach 10
  ASSERT_FALSE(sim.violated);
  const correspondence_result r =
      prove_by_correspondence(s.circuit, sim, 1, 1000, {});
  EXPECT_NE(r.result.answer, engine_result::verdict::holds);
  const reduced_circuit merged = reduce_circuit(s.circuit, r.proved);
  const engine_result bmc =
      bounded_model_check(merged.circuit, 16, 1000000, {});
  ASSERT_EQ(bmc.answer, engine_result::verdict::fails);
  EXPECT_EQ(bmc.depth, 11);
  EXPECT_TRUE(trace_violates(
      s.circuit, original_trace(s.circuit, r.proved, merged, bmc.trace)));
}

// Two equal shift registers fed by one input, beside a ring of 64 latches
// that passes one 1 around: simulation too short to see the 1 go past
// position 8 claims every later position constant 0, a claim that fails
// one position per step from an unreachable state. Every such claim must
// go, whatever the order it is split in, and the registers' equality
// must stay proved.
TEST(CorrespondenceTest, SplitsAChainOfFalseClaimsAndKeepsTheTrueOnes) {
  aig c;
  const aig_lit in = c.add_input();
  const int length = 4, ring = 64;
  aig_lit a = in, b = in;
  for (int i = 0; i < length; ++i) {
    const aig_lit next_a = c.add_latch(latch_start::zero);
    const aig_lit next_b = c.add_latch(latch_start::zero);
    c.set_next(c.slot(aig_node(next_a)), a);
    c.set_next(c.slot(aig_node(next_b)), b);
    a = next_a;
    b = next_b;
  }
  std::vector<aig_lit> position;
  for (int i = 0; i < ring; ++i)
    position.push_back(
        c.add_latch(i == 0 ? latch_start::one : latch_start::zero));
  for (int i = 0; i < ring; ++i)
    c.set_next(c.slot(aig_node(position[i])), position[(i + ring - 1) % ring]);
  c.bad = c.xor_of(a, b);
  const random_simulation sim = simulate_randomly(c, 8, 1, 3);
  ASSERT_FALSE(sim.violated);
  const correspondence_result r = prove_by_correspondence(c, sim, 1, 1000, {});
  EXPECT_EQ(r.result.answer, engine_result::verdict::holds);
  for (int i = 0; i < ring; ++i) {
    const uint32_t n = aig_node(position[i]);
    EXPECT_EQ(r.proved[n], aig_literal(n, false)) << "position " << i;
  }
}

}  // namespace
