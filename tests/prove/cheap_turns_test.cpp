// The prover's cheap turns in the schedule: bounds that grow with the turn
// up to the complete prover's, never past what the options ask, without
// reachability; and no turn once one would try no more than the one before.
#include "product_reading.h"
#include "prove/prove.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The bounds of one turn; the last two are those of bounded model checking
// after induction (0: none).
struct turn_bounds {
  int bmc_steps;
  int bmc_conflicts;
  int induction_depth;
  int candidate_conflicts;
  int late_bmc_steps;
  int late_bmc_conflicts;
  bool operator==(const turn_bounds& o) const {
    return bmc_steps == o.bmc_steps && bmc_conflicts == o.bmc_conflicts &&
           induction_depth == o.induction_depth &&
           candidate_conflicts == o.candidate_conflicts &&
           late_bmc_steps == o.late_bmc_steps &&
           late_bmc_conflicts == o.late_bmc_conflicts;
  }
};

std::vector<turn_bounds> turns(const prove_parameters& parameters) {
  std::vector<turn_bounds> found;
  for (int turn = 0; turn < 20; ++turn) {
    const std::optional<prove_parameters> cheap = parameters.cheap_try(turn);
    if (!cheap) break;
    EXPECT_FALSE(cheap->reachability);
    found.push_back({cheap->bmc_steps, cheap->bmc_conflicts,
                     cheap->induction_depth, cheap->candidate_conflicts,
                     cheap->late_bmc_steps, cheap->late_bmc_conflicts});
  }
  return found;
}

TEST(cheap_turns, grow_to_the_complete_provers_bounds_and_end) {
  struct turns_case {
    int bmc_steps, induction_depth, candidate_conflicts;
    std::vector<turn_bounds> expected;
  };
  const std::vector<turns_case> cases = {
      // The defaults: after induction, bounded model checking goes on to
      // the next turn's bounds.
      {24,
       2,
       1000,
       {{8, 200, 1, 100, 16, 1600},
        {16, 1600, 2, 400, 24, 3200},
        {24, 3200, 2, 1000, 0, 0}}},
      // Deeper options: the turns go on to them.
      {40,
       5,
       5000,
       {{8, 200, 1, 100, 16, 1600},
        {16, 1600, 2, 400, 24, 3200},
        {24, 3200, 3, 1600, 32, 3200},
        {32, 3200, 4, 5000, 40, 3200},
        {40, 3200, 5, 5000, 0, 0}}},
      // Without bounded model checking and induction (--bmc-depth 0
      // --induction-depth 0): one turn, of simulation.
      {0, 0, 1000, {{0, 200, 0, 100, 0, 0}}},
      // Shallow options cap every turn; bounded model checking after
      // induction then only gets more conflicts.
      {4,
       1,
       1000,
       {{4, 200, 1, 100, 4, 1600},
        {4, 1600, 1, 400, 4, 3200},
        {4, 3200, 1, 1000, 0, 0}}},
  };
  for (const turns_case& c : cases) {
    prove_parameters parameters;
    parameters.bmc_steps = c.bmc_steps;
    parameters.induction_depth = c.induction_depth;
    parameters.candidate_conflicts = c.candidate_conflicts;
    EXPECT_EQ(turns(parameters), c.expected)
        << c.bmc_steps << " " << c.induction_depth << " "
        << c.candidate_conflicts;
  }
}

// A 4-bit counter that counts while all eight inputs are 1 and falls back
// to 0 otherwise; `watched` says when its output o is 1. No random run
// reaches 12 (eight inputs at 1 twelve steps in a row), and induction can
// prove no difference.
std::string counter_text(const std::string& watched) {
  return ".model counter\n"
         ".inputs a0 a1 a2 a3 a4 a5 a6 a7\n"
         ".outputs o\n"
         ".names a0 a1 a2 a3 a4 a5 a6 a7 e\n11111111 1\n"
         ".names e c0 n0\n10 1\n"
         ".names e c1 c0 n1\n110 1\n101 1\n"
         ".names e c2 c1 c0 n2\n1011 1\n110- 1\n11-0 1\n"
         ".names e c3 c2 c1 c0 n3\n10111 1\n110-- 1\n11-0- 1\n11--0 1\n"
         ".latch n0 c0 0\n.latch n1 c1 0\n.latch n2 c2 0\n.latch n3 c3 0\n"
         ".names c3 c2 c1 c0 o\n" +
         watched + ".end\n";
}

// A difference 13 steps deep, past the first turn's first bounded model
// checking: the same turn finds it once induction has proved nothing.
TEST(cheap_turns, the_first_turn_looks_deeper_after_induction) {
  const std::unique_ptr<b_automaton> product =
      product_of_texts(counter_text(""), counter_text("1100 1\n"));
  ASSERT_NE(product, nullptr);
  const prove_parameters complete;
  const std::optional<prove_parameters> first = complete.cheap_try(0);
  ASSERT_TRUE(first);
  ASSERT_LT(first->bmc_steps, 13);
  const prove_outcome outcome = prove_always_true(*product, *first);
  ASSERT_TRUE(outcome.decided);
  EXPECT_FALSE(outcome.always_true);
  EXPECT_EQ(outcome.method, "bounded model checking");
  EXPECT_EQ(outcome.depth, 13);
}

}  // namespace
