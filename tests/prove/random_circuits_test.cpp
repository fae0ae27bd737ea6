// The prover against the exhaustive exploration on random small circuits
// and their one-literal mutants: the same verdict every time, and every
// counterexample makes "equiv" 0 when run on the product's equations.
#include "always_true_check.h"
#include "cover_mutation.h"
#include "product_replay.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

// A circuit of two inputs, three registers (starting at 0, 1 or free), six
// two-input gates of random covers and two outputs.
std::string random_circuit(unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % n); };
    std::vector<std::string> signals{"a", "b", "q0", "q1", "q2"};
    std::ostringstream blif;
    blif << ".model random\n.inputs a b\n.outputs o p\n";
    const char* starts[] = {"0", "1", "2"};
    for (int k = 0; k < 3; ++k)
        blif << ".latch n" << k << " q" << k << " " << starts[pick(4) == 0 ? 2 : pick(2)] << "\n";
    const char* covers[] = {"11 1\n", "00 1\n", "10 1\n01 1\n", "1- 1\n-1 1\n", "0- 1\n-0 1\n", "11 1\n00 1\n"};
    for (int g = 0; g < 6; ++g) {
        const std::string x = signals[pick(int(signals.size()))];
        std::string y = signals[pick(int(signals.size()))];
        if (y == x) y = x == "a" ? "b" : "a";
        blif << ".names " << x << " " << y << " g" << g << "\n" << covers[pick(6)];
        signals.push_back("g" + std::to_string(g));
    }
    const std::vector<std::string> gates(signals.begin() + 5, signals.end());
    for (int k = 0; k < 3; ++k) blif << ".names " << gates[pick(6)] << " n" << k << "\n1 1\n";
    blif << ".names " << gates[5] << " o\n1 1\n.names " << gates[pick(5)] << " p\n1 1\n.end\n";
    return blif.str();
}

TEST(RandomCircuitsTest, TheProverAgreesWithTheExploration)
{
    int counterexamples = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::string first = random_circuit(seed);
        const std::vector<literal_position> literals = chosen_literals(first, 3);
        const std::string second = flip_literal(first, literals[seed % literals.size()]);
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + first + "\nagainst\n" + second);

        b_automaton* explored = product_of_texts(first, second);
        b_automaton* proved = product_of_texts(first, second);
        ASSERT_NE(explored, nullptr);
        ASSERT_NE(proved, nullptr);
        std::ostringstream result;
        const bool holds =
            check_always_true_property(result, explored, explored->nb_outputs() - 1) == 1;
        const prove_outcome outcome = prove_always_true(*proved, prove_parameters{});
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
