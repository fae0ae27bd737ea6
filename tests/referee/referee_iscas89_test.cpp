// orvane's verdict against berkeley-abc's on the ISCAS'89 circuits of the
// published corpus with at most 21 registers, read as published (their
// .wire_load_slope annotation included): each circuit against a
// resynthesised copy and mutants with one cover literal flipped. Pairs the
// referee leaves undecided are skipped and said.
//
// The corpus is read from ../shared/blif/iscas89 beside the project (or the
// folder ORVANE_CORPUS names). Only the circuits whose pairs take seconds
// run by default; the others (minutes each) run with ORVANE_REFEREE_HEAVY=1.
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
#include <sstream>

namespace {

constexpr int most_registers = 21;
constexpr std::size_t mutants_per_circuit = 2;
constexpr double orvane_timeout_seconds = 1200;
// The circuits whose pairs take seconds; the others take minutes each.
const std::set<std::string> light_circuits = {"s27", "s208.1", "s298", "s386",
                                              "s1488"};

std::string corpus_folder() {
  if (const char* corpus = std::getenv("ORVANE_CORPUS"))
    return std::string(corpus) + "/iscas89";
  return std::string(ORVANE_SOURCE_DIR) + "/../shared/blif/iscas89";
}

int latch_lines(const std::string& blif) {
  std::istringstream lines(blif);
  std::string line;
  int count = 0;
  while (std::getline(lines, line))
    if (line.rfind(".latch", 0) == 0) ++count;
  return count;
}

std::vector<std::string> circuit_names() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(corpus_folder(), error))
    if (entry.path().extension() == ".blif" &&
        latch_lines(read_file(entry.path().string())) <= most_registers)
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class referee_iscas89 : public ::testing::TestWithParam<std::string> {};

TEST_P(referee_iscas89, verdicts_agree_with_berkeley_abc) {
  const std::string circuit = GetParam();
  if (!referee_available())
    GTEST_SKIP() << "berkeley-abc is not installed: no referee";
  if (light_circuits.count(circuit) == 0 &&
      std::getenv("ORVANE_REFEREE_HEAVY") == nullptr)
    GTEST_SKIP() << circuit
                 << " takes minutes: set ORVANE_REFEREE_HEAVY=1 to run it";

  scratch_folder folder;
  const std::string original =
      read_file(corpus_folder() + "/" + circuit + ".blif");
  write_file(folder.file("c.blif"), original);
  write_resynthesised_copy(folder.path(), "c.blif", "resynthesised.blif");
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"resynthesised copy", "resynthesised"}};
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

  for (const auto& [name, second] : pairs) {
    const referee_verdict expected =
        referee_equivalence(folder.path(), "c.blif", second + ".blif");
    if (expected == referee_verdict::undecided) {
      std::cout << "[referee] " << circuit << " / " << name
                << ": undecided by the referee, skipped" << std::endl;
      continue;
    }
    const orvane_answer answer =
        run_orvane(folder.path(), "c", second, orvane_timeout_seconds);
    ASSERT_TRUE(answer.failure.empty())
        << circuit << " / " << name << ": " << answer.failure;
    EXPECT_EQ(verdict_name(answer.verdict), verdict_name(expected))
        << circuit << " / " << name;
    std::cout << "[referee] " << circuit << " / " << name << ": "
              << verdict_name(expected) << ", " << answer.covered_states
              << " states covered" << std::endl;
  }
}

INSTANTIATE_TEST_SUITE_P(iscas89, referee_iscas89,
                         ::testing::ValuesIn(circuit_names()),
                         circuit_test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(referee_iscas89);

TEST(referee_iscas89_corpus, is_present) {
  if (circuit_names().empty())
    GTEST_SKIP() << "no ISCAS'89 circuits in " << corpus_folder()
                 << ": the referee comparison is skipped";
}

}  // namespace
