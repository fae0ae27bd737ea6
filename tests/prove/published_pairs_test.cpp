// The prover on the products of published circuits against copies that
// berkeley-abc makes (resynthesised, retimed) and one-literal mutants: its
// verdict is dsec's wherever dsec decides, and every counterexample, run
// on the product's own equations, makes "equiv" 0.
#include "cover_mutation.h"
#include "product_reading.h"
#include "product_replay.h"
#include "referee.h"

#include <gtest/gtest.h>
#include <system_error>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Names a benchmark by its suite folder and its file stem; the mutants flag lets one circuit skip
// the mutant test.
struct published_circuit {
  std::string suite;
  std::string name;
  // s838.1's second mutant is left out: dsec gives up on it after 90 s
  // and the prover's reachability grows past 170 frames (a counter whose
  // difference, if any, lies deeper than either reaches).
  bool mutants = true;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class published_pairs_test
    : public ::testing::TestWithParam<published_circuit> {
protected:
  // Skips when the benchmark suite or berkeley-abc is missing. Otherwise it makes a temporary
  // folder keyed by process id and circuit name, so concurrent runs never share files, and copies
  // the benchmark there as original.blif, the name every check reads.
  void SetUp() override {
    const std::string suite = benchmark_folder(GetParam().suite);
    if (suite.empty())
      GTEST_SKIP() << "../shared/blif/" << GetParam().suite << " is absent";
    if (!referee_available()) GTEST_SKIP() << "berkeley-abc is not installed";
    folder_ =
        fs::path(::testing::TempDir()) /
        ("orvane_prove_" + std::to_string(getpid()) + "_" + GetParam().name);
    fs::create_directories(folder_);
    fs::copy_file(fs::path(suite) / (GetParam().name + ".blif"),
                  folder_ / "original.blif",
                  fs::copy_options::overwrite_existing);
  }

  // folder_ stays empty when SetUp skipped before creating it, and removal errors are ignored so
  // cleanup never fails a test.
  void TearDown() override {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }

  // The prover's verdict on original.blif against copy.blif, checked.
  void check_against_referee(const std::string& copy) {
    SCOPED_TRACE(GetParam().name + " against " + copy);
    const std::unique_ptr<b_automaton> product =
        product_of_files((folder_ / "original.blif").string(),
                         (folder_ / (copy + ".blif")).string());
    ASSERT_NE(product, nullptr);
    // Default parameters mean the prover's complete settings, not one of its cheap turns.
    const prove_outcome outcome =
        prove_always_true(*product, prove_parameters{});
    ASSERT_TRUE(outcome.decided);
    // A "not equivalent" verdict must carry a counterexample that the product's own equations
    // confirm, independently of the referee.
    if (!outcome.always_true) {
      EXPECT_TRUE(replay_violates(*product, outcome))
          << "found by " << outcome.method << " at depth " << outcome.depth;
    }
    const referee_verdict referee =
        referee_equivalence(folder_.string(), "original.blif", copy + ".blif");
    // When dsec cannot decide, only the replay check above applies.
    if (referee == referee_verdict::undecided) return;
    EXPECT_EQ(outcome.always_true, referee == referee_verdict::equivalent)
        << "the prover says "
        << (outcome.always_true ? "equivalent" : "not equivalent") << " by "
        << outcome.method << ", dsec says " << verdict_name(referee);
  }

  fs::path folder_;
};

TEST_P(published_pairs_test, ResynthesisedAndRetimedCopiesAreEquivalent) {
  // Both copies are written by berkeley-abc before either is compared, and each is checked against
  // the same original.blif.
  write_resynthesised_copy(folder_.string(), "original.blif", "resyn.blif");
  write_retimed_copy(folder_.string(), "original.blif", "retime.blif");
  check_against_referee("resyn");
  check_against_referee("retime");
}

TEST_P(published_pairs_test, MutantsGetTheRefereesVerdict) {
  if (!GetParam().mutants)
    GTEST_SKIP() << "no mutant of " << GetParam().name << " is decided quickly";
  const std::string text = read_file(folder_ / "original.blif");
  int made = 0;
  for (const literal_position& position : chosen_literals(text, 2)) {
    const std::string copy = "mutant" + std::to_string(made++);
    // The temporary stream is closed at the end of this statement, so the mutant file is complete
    // before check_against_referee reads it.
    std::ofstream(folder_ / (copy + ".blif"), std::ios::binary)
        << flip_literal(text, position);
    check_against_referee(copy);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Prove, published_pairs_test,
    ::testing::Values(published_circuit{"mcnc", "dk16"},
                      published_circuit{"mcnc", "sand"},
                      published_circuit{"mcnc", "planet"},
                      published_circuit{"mcnc", "s1"},
                      published_circuit{"iscas89", "s27"},
                      published_circuit{"iscas89", "s298"},
                      published_circuit{"iscas89", "s386"},
                      published_circuit{"iscas89", "s641"},
                      published_circuit{"iscas89", "s713"},
                      published_circuit{"iscas89", "s820"},
                      published_circuit{"iscas89", "s838.1", false},
                      published_circuit{"iscas89", "s1196"},
                      published_circuit{"iscas89", "s1423"}),
    [](const auto& info) {
      std::string name = info.param.name;
      // Parameter names may contain only letters, digits and underscores, so for example "s838.1"
      // becomes "s838_1".
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
