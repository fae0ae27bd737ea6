// The prover against the exhaustive exploration on random small circuits
// and their one-literal mutants: the same verdict every time, and every
// counterexample makes "equiv" 0 when run on the product's equations.
#include "cover_mutation.h"
#include "equivalence_run_folder.h"
#include "product_reading.h"
#include "product_replay.h"
#include "random_circuit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(RandomCircuitsTest, TheProverAgreesWithTheExploration) {
  int counterexamples = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::string first = random_circuit(seed);
    const std::vector<literal_position> literals = chosen_literals(first, 3);
    const std::string second =
        flip_literal(first, literals[seed % literals.size()]);
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + first + "\nagainst\n" +
                 second);

    // The exhaustive exploration: a run without a limit on its work.
    equivalence_run_folder folder(first, second);
    command_options exhaustive;
    exhaustive.exploration.work_limit = 0;
    const run_end explored = folder.run(exhaustive).end;
    ASSERT_TRUE(explored == run_end::equivalent ||
                explored == run_end::not_equivalent)
        << folder.errors();
    const bool holds = explored == run_end::equivalent;
    const std::unique_ptr<b_automaton> proved = product_of_texts(first, second);
    ASSERT_NE(proved, nullptr);
    const prove_outcome outcome =
        prove_always_true(*proved, prove_parameters{});
    ASSERT_TRUE(outcome.decided);
    EXPECT_EQ(outcome.always_true, holds) << "by " << outcome.method;
    if (!outcome.always_true) {
      ++counterexamples;
      EXPECT_TRUE(replay_violates(*proved, outcome)) << "by " << outcome.method;
    }
  }
  // Both verdicts must have been met for the comparison to mean anything.
  EXPECT_GT(counterexamples, 0);
  EXPECT_LT(counterexamples, 40);
}

}  // namespace
