// Signal correspondence on the products of random circuits with their
// mutants: merging the proved classes, like making the constant latches
// constants, keeps every run's value of bad, checked by simulating both
// circuits side by side.
#include "cover_mutation.h"
#include "product_reading.h"
#include "prove/circuit_reduction.h"
#include "prove/product_circuit.h"
#include "prove/random_simulation.h"
#include "prove/signal_correspondence.h"
#include "prove/word_simulation.h"
#include "random_circuit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Whether bad has the same value in both circuits in every step of 64 runs
// of `steps` steps from the start states, on the same inputs; the reduced
// circuit's latches start as the latches they stand for.
bool same_runs_of_bad(const aig& source, const reduced_circuit& reduced,
                      int steps, uint64_t seed) {
  random_words random(seed);
  word_simulation before(source, 1), after(reduced.circuit, 1);
  std::vector<uint64_t> start(source.latch_count());
  for (uint32_t l = 0; l < source.latch_count(); ++l) {
    switch (source.start(l)) {
      case latch_start::zero: start[l] = 0; break;
      case latch_start::one: start[l] = ~uint64_t{0}; break;
      case latch_start::free: start[l] = random.next(); break;
    }
    before.latch_words(l)[0] = start[l];
  }
  for (uint32_t l = 0; l < reduced.original_latch.size(); ++l)
    after.latch_words(l)[0] = start[reduced.original_latch[l]];
  for (int t = 0; t < steps; ++t) {
    for (uint32_t i = 0; i < source.input_count(); ++i)
      before.input_words(i)[0] = after.input_words(i)[0] = random.next();
    before.step();
    after.step();
    if (before.literal_word(source.bad, 0) !=
        after.literal_word(reduced.circuit.bad, 0))
      return false;
  }
  return true;
}

TEST(CorrespondenceRoundsTest, MergingProvedClassesKeepsEveryRunOfBad) {
  int proved_some = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const std::string first = random_circuit(seed);
    const std::vector<literal_position> literals = chosen_literals(first, 3);
    const std::string second =
        seed % 3 == 0 ? first
                      : flip_literal(first, literals[seed % literals.size()]);
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + first + "\nagainst\n" +
                 second);
    const std::unique_ptr<b_automaton> product =
        product_of_texts(first, second);
    ASSERT_NE(product, nullptr);
    const product_circuit built =
        build_product_circuit(*product, product->output_count - 1);
    const aig& circuit = built.circuit;
    const random_simulation simulation = simulate_randomly(circuit, 8, 1, seed);
    if (simulation.violated) continue;

    const correspondence_result kept =
        prove_by_correspondence(circuit, simulation, 2, 1000, {});
    if (kept.candidates > 0) ++proved_some;

    const reduced_circuit constants =
        reduce_circuit(circuit, constant_latches(circuit));
    EXPECT_TRUE(same_runs_of_bad(circuit, constants, 32, seed));
    const reduced_circuit merged = reduce_circuit(circuit, kept.proved);
    EXPECT_LE(merged.circuit.and_count(), circuit.and_count());
    EXPECT_TRUE(same_runs_of_bad(circuit, merged, 32, seed));
  }
  // The comparison means something only where classes were proved.
  EXPECT_GT(proved_some, 0);
}

}  // namespace
