// prove_pair: the prover alone on one pair of BLIF files, for timing it
// beside berkeley-abc's dsec (bench/prove).
//
// usage: prove_pair [-v] FIRST.blif SECOND.blif
// The environment variables PROVE_SIMULATION_WORDS, PROVE_SIMULATION_STEPS,
// PROVE_BMC_STEPS, PROVE_BMC_CONFLICTS, PROVE_INDUCTION_DEPTH and
// PROVE_CANDIDATE_CONFLICTS replace the default parameters, for trials.
// Reads both files as a run does, builds their product with the equivalence
// observer and prints one line: the verdict, the method and its depth, the
// prover's own seconds. -v shows the engines and depths on standard error.
#include "pair_product.h"
#include "prove/prove.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

namespace {

// A parameter taken from the environment variable `name` when it is set.
void set_from_environment(const char* name, int& field) {
  if (const char* value = std::getenv(name)) field = std::atoi(value);
}

}  // namespace

int main(int argc, char** argv) {
  bool verbose = argc > 1 && std::strcmp(argv[1], "-v") == 0;
  if (argc != 3 + (verbose ? 1 : 0)) {
    std::cerr << "usage: prove_pair [-v] FIRST.blif SECOND.blif\n";
    return 1;
  }
  std::ostringstream log;
  const pair_product pair =
      read_pair_product(argv[argc - 2], argv[argc - 1], log);
  if (pair.product == nullptr) {
    std::cerr << "prove_pair: cannot read the pair\n";
    return 1;
  }
  b_automaton* product = pair.product;
  const auto start = std::chrono::steady_clock::now();
  prove_progress_callback progress;
  if (verbose)
    progress = [&start](const prove_progress& p) {
      const double at = std::chrono::duration<double>(
                            std::chrono::steady_clock::now() - start)
                            .count();
      std::cerr << at << " s: " << p.engine << " " << p.depth << "\n";
    };
  prove_parameters parameters;
  set_from_environment("PROVE_SIMULATION_WORDS", parameters.simulation_words);
  set_from_environment("PROVE_SIMULATION_STEPS", parameters.simulation_steps);
  set_from_environment("PROVE_BMC_STEPS", parameters.bmc_steps);
  set_from_environment("PROVE_BMC_CONFLICTS", parameters.bmc_conflicts);
  set_from_environment("PROVE_INDUCTION_DEPTH", parameters.induction_depth);
  set_from_environment("PROVE_CANDIDATE_CONFLICTS",
                       parameters.candidate_conflicts);
  const prove_outcome outcome =
      prove_always_true(*product, parameters, progress);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  const char* verdict = !outcome.decided      ? "undecided"
                        : outcome.always_true ? "equivalent"
                                              : "not-equivalent";
  std::cout << verdict << " " << outcome.method << " depth " << outcome.depth
            << " " << seconds << " s\n";
  return 0;
}
