// Every search the chooser may take writes the reference search's result
// file, byte for byte (the seconds aside), and the same standard error: on
// the shipped examples, on small published circuits and on random small
// circuits, each against itself and against mutants with one cover literal
// flipped.
#include "blif_reading.h"
#include "cover_mutation.h"
#include "explore/exploration.h"
#include "product_reading.h"
#include "random_circuit.h"
#include "verify/always_true_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The product of two files as a run builds it; null when it has more than
// one output (a pair the run refuses).
std::unique_ptr<b_automaton> product_of(const std::string& first_text,
                                        const std::string& second_text) {
  std::unique_ptr<b_automaton> product =
      product_of_texts(first_text, second_text);
  if (product != nullptr && product->nb_outputs() != 1) product.reset();
  return product;
}

struct check_output {
  std::string result;
  std::string errors;
};

check_output check(const std::string& first, const std::string& second,
                   const explore_parameters& parameters,
                   const past_limit_prover& prover = nullptr) {
  check_output output;
  const std::unique_ptr<b_automaton> product = product_of(first, second);
  if (product == nullptr) return output;
  std::ostringstream result;
  testing::internal::CaptureStderr();
  check_always_true_property(result, product.get(), 0, nullptr, parameters,
                             prover);
  output.errors = testing::internal::GetCapturedStderr();
  output.result = std::regex_replace(result.str(),
                                     std::regex("TERMINATED IN [0-9]+ SECONDS"),
                                     "TERMINATED IN _ SECONDS");
  return output;
}

const search_kind fast_searches[] = {search_kind::filtered,
                                     search_kind::case_count,
                                     search_kind::composed_count};

// Each fast search against the reference search, on one pair.
void expect_same_as_reference(const std::string& first,
                              const std::string& second) {
  explore_parameters reference;
  reference.forced_search = search_kind::reference;
  const check_output expected = check(first, second, reference);
  for (const search_kind kind : fast_searches) {
    SCOPED_TRACE(search_name(kind));
    explore_parameters parameters;
    parameters.forced_search = kind;
    const check_output found = check(first, second, parameters);
    EXPECT_EQ(found.result, expected.result);
    EXPECT_EQ(found.errors, expected.errors);
  }
  // And the chooser's own choice.
  const check_output chosen = check(first, second, explore_parameters());
  EXPECT_EQ(chosen.result, expected.result);
  EXPECT_EQ(chosen.errors, expected.errors);
}

TEST(differential, the_examples_give_the_reference_result_with_every_search) {
  const std::string folder = std::string(ORVANE_SOURCE_DIR) + "/examples";
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".blif")
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const std::string& first : files)
    for (const std::string& second : files) {
      if (first == second) continue;
      SCOPED_TRACE(first + " against " + second);
      expect_same_as_reference(file_text(first), file_text(second));
    }
}

TEST(differential,
     small_published_circuits_and_their_mutants_give_the_reference_result) {
  const std::vector<std::pair<std::string, std::string>> circuits = {
      {"mcnc", "bbara"},  {"mcnc", "dk14"},   {"mcnc", "lion9"},
      {"mcnc", "train4"}, {"iscas89", "s27"}, {"iscas89", "s208.1"},
  };
  for (const auto& [suite, name] : circuits) {
    const std::string folder = benchmark_folder(suite);
    if (folder.empty())
      GTEST_SKIP() << "shared/blif/" << suite << " is not there";
    const std::string path = folder + "/" + name + ".blif";
    if (!std::filesystem::exists(path)) continue;
    const std::string original = file_text(path);
    SCOPED_TRACE(name);
    expect_same_as_reference(original, original);
    for (const literal_position& position : chosen_literals(original, 2)) {
      SCOPED_TRACE("flipped at line " + std::to_string(position.line));
      expect_same_as_reference(original, flip_literal(original, position));
    }
  }
}

// A search stopped at the end of a small first share, with the prover's
// cheap try deciding nothing, goes on with its queue: once it finishes,
// its result file and messages are those of one run without a limit, with
// every search. (A difference found within the first share ends the run
// there: only the pairs without one are resumed.)
TEST(differential, a_search_resumed_after_each_share_gives_one_runs_result) {
  int tries = 0;
  const past_limit_prover undecided = [&tries](b_automaton&, int,
                                               past_limit_effort) {
    ++tries;
    past_limit_answer answer;
    answer.decided = false;
    return answer;
  };
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::string original = random_circuit(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + original);
    for (const search_kind kind :
         {search_kind::reference, search_kind::filtered,
          search_kind::case_count, search_kind::composed_count}) {
      SCOPED_TRACE(search_name(kind));
      explore_parameters whole;
      whole.forced_search = kind;
      const check_output expected = check(original, original, whole);
      for (const long share : {1L, 50L, 400L}) {
        explore_parameters shared = whole;
        shared.first_share = share;
        shared.work_limit = 1000000000000L;
        const check_output found = check(original, original, shared, undecided);
        EXPECT_EQ(found.result, expected.result) << share;
        EXPECT_EQ(found.errors, expected.errors) << share;
      }
      // At least the first share of one step ended before the search did.
      EXPECT_GT(tries, 0);
      tries = 0;
    }
  }
}

TEST(differential,
     random_small_circuits_and_their_mutants_give_the_reference_result) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::string original = random_circuit(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + original);
    expect_same_as_reference(original, original);
    for (const literal_position& position : chosen_literals(original, 2)) {
      SCOPED_TRACE("flipped at line " + std::to_string(position.line));
      expect_same_as_reference(original, flip_literal(original, position));
    }
  }
}

}  // namespace
