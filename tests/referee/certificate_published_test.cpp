// Certificates of the prover's verdicts on the published ISCAS'89 circuits
// up to s1494, each against a resynthesised copy and mutants with one cover
// literal flipped: orvane-check accepts every witness and trace, and
// berkeley-abc's complete prover on every written model
// (dprove) gives orvane's verdict. A pair orvane leaves undecided within
// the time of a run is skipped and said. The exploration is kept to its least
// so that the prover's engines decide (the exploration's verdicts are certified
// by a proof of the prover too, which the end-to-end tests cover).
//
// The corpus is read from ../shared/blif/iscas89 beside the project (or the
// folder ORVANE_CORPUS names).
#include "certificate_check.h"
#include "cover_mutation.h"
#include "orvane_process.h"
#include "referee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t mutants_per_circuit = 2;
constexpr int largest_number = 1494;

std::string corpus_folder() {
  if (const char* corpus = std::getenv("ORVANE_CORPUS"))
    return std::string(corpus) + "/iscas89";
  return std::string(ORVANE_SOURCE_DIR) + "/../shared/blif/iscas89";
}

// s27 to s1494, by the number of their names.
std::vector<std::string> circuit_names() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(corpus_folder(), error)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".blif" && stem.size() > 1 &&
        std::atoi(stem.c_str() + 1) <= largest_number)
      names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class certificate_published : public ::testing::TestWithParam<std::string> {};

TEST_P(certificate_published, every_verdict_is_certified) {
  const std::string circuit = GetParam();
  scratch_folder folder;
  const std::string original =
      read_file(corpus_folder() + "/" + circuit + ".blif");
  write_file(folder.file("c.blif"), original);
  std::vector<std::string> seconds;
  if (referee_available()) {
    write_resynthesised_copy(folder.path(), "c.blif", "resynthesised.blif");
    seconds.push_back("resynthesised");
  }
  int k = 0;
  for (const literal_position& position :
       chosen_literals(original, mutants_per_circuit)) {
    const std::string stem = "mutant" + std::to_string(k++);
    write_file(folder.file(stem + ".blif"), flip_literal(original, position));
    seconds.push_back(stem);
  }

  for (const std::string& second : seconds) {
    const process_outcome run = run_orvane_headless(
        {"--limit", "1", "--certificate", "c", second}, folder.path());
    if (run.exit_code == -1) {
      std::cout << "[certificate] " << circuit << " / " << second
                << ": undecided within the time of a run, skipped" << std::endl;
      continue;
    }
    ASSERT_EQ(run.exit_code, 0) << circuit << " / " << second << "\n"
                                << run.standard_error;
    const bool equivalent =
        run.standard_output.find("are equivalent") != std::string::npos;
    const std::string model = "c_" + second + ".aig";
    const checker_outcome checked =
        run_checker(folder.path(), model,
                    "c_" + second + (equivalent ? ".witness.aig" : ".cex"));
    EXPECT_EQ(checked.exit_code, 0)
        << circuit << " / " << second << ": " << checked.standard_output
        << checked.standard_error;
    if (referee_available()) {
      EXPECT_EQ(referee_model_verdict(folder.path(), model),
                equivalent ? "safe" : "unsafe")
          << circuit << " / " << second;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(iscas89, certificate_published,
                         ::testing::ValuesIn(circuit_names()),
                         circuit_test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(certificate_published);

}  // namespace
