// orvane's verdict against berkeley-abc's on every MCNC circuit of the
// published corpus: each circuit against a resynthesised copy, a retimed
// copy and mutants with one cover literal flipped. Pairs the referee leaves
// undecided are skipped and said. For equivalent pairs the states orvane
// covers agree with the referee's reachable states of the miter: equal when
// the initial state is reached again, one less when it never is (orvane
// counts the initial state only when a transition leads back to it).
//
// The corpus is read from ../shared/blif/mcnc beside the project (or the
// folder ORVANE_CORPUS names). Circuits that take minutes run only with
// ORVANE_REFEREE_HEAVY=1.
#include "cover_mutation.h"
#include "orvane_answer.h"
#include "orvane_process.h"
#include "referee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

namespace {

const std::set<std::string> heavy_circuits = {"scf"};
constexpr std::size_t mutants_per_circuit = 2;
constexpr double orvane_timeout_seconds = 600;

std::string corpus_folder() {
  if (const char* corpus = std::getenv("ORVANE_CORPUS"))
    return std::string(corpus) + "/mcnc";
  return std::string(ORVANE_SOURCE_DIR) + "/../shared/blif/mcnc";
}

std::vector<std::string> circuit_names() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(corpus_folder(), error))
    if (entry.path().extension() == ".blif")
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct pair_to_check {
  std::string name;
  std::string second;  // file stem compared with the circuit
};

class referee_mcnc : public ::testing::TestWithParam<std::string> {};

TEST_P(referee_mcnc, verdicts_and_state_counts_agree_with_berkeley_abc) {
  const std::string circuit = GetParam();
  if (!referee_available())
    GTEST_SKIP() << "berkeley-abc is not installed: no referee";
  if (heavy_circuits.count(circuit) != 0 &&
      std::getenv("ORVANE_REFEREE_HEAVY") == nullptr)
    GTEST_SKIP() << circuit
                 << " takes minutes: set ORVANE_REFEREE_HEAVY=1 to run it";

  scratch_folder folder;
  const std::string original =
      read_file(corpus_folder() + "/" + circuit + ".blif");
  write_file(folder.file("c.blif"), original);
  write_resynthesised_copy(folder.path(), "c.blif", "resynthesised.blif");
  write_retimed_copy(folder.path(), "c.blif", "retimed.blif");
  std::vector<pair_to_check> pairs = {{"resynthesised copy", "resynthesised"},
                                      {"retimed copy", "retimed"}};
  int k = 0;
  for (const literal_position& position :
       chosen_literals(original, mutants_per_circuit)) {
    const std::string stem = "mutant" + std::to_string(k++);
    write_file(folder.file(stem + ".blif"), flip_literal(original, position));
    pairs.push_back({stem + " (line " + std::to_string(position.line + 1) +
                         ", column " + std::to_string(position.column + 1) +
                         ")",
                     stem});
  }

  for (const pair_to_check& pair : pairs) {
    const std::string second_blif = pair.second + ".blif";
    const referee_verdict expected =
        referee_equivalence(folder.path(), "c.blif", second_blif);
    if (expected == referee_verdict::undecided) {
      std::cout << "[referee] " << circuit << " / " << pair.name
                << ": undecided by the referee, skipped" << std::endl;
      continue;
    }
    const orvane_answer answer =
        run_orvane(folder.path(), "c", pair.second, orvane_timeout_seconds);
    ASSERT_TRUE(answer.failure.empty())
        << circuit << " / " << pair.name << ": " << answer.failure;
    EXPECT_EQ(verdict_name(answer.verdict), verdict_name(expected))
        << circuit << " / " << pair.name;
    std::string states;
    if (expected == referee_verdict::equivalent) {
      const long reachable =
          referee_reachable_states(folder.path(), "c.blif", second_blif);
      EXPECT_TRUE(answer.covered_states == reachable ||
                  answer.covered_states == reachable - 1)
          << circuit << " / " << pair.name << ": orvane covers "
          << answer.covered_states << " states, the referee reaches "
          << reachable;
      states = ", " + std::to_string(answer.covered_states) +
               " states covered of " + std::to_string(reachable) +
               " reachable (" +
               (answer.covered_states == reachable
                    ? "initial state reached again"
                    : "initial state never reached again") +
               ")";
    }
    std::cout << "[referee] " << circuit << " / " << pair.name << ": "
              << verdict_name(expected) << states << std::endl;
  }
}

INSTANTIATE_TEST_SUITE_P(mcnc, referee_mcnc,
                         ::testing::ValuesIn(circuit_names()),
                         circuit_test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(referee_mcnc);

TEST(referee_corpus, is_present) {
  if (circuit_names().empty())
    GTEST_SKIP() << "no MCNC circuits in " << corpus_folder()
                 << ": the referee comparison is skipped";
}

}  // namespace
