// random_simulation: many random runs of a circuit from its start states at
// once, for a cheap counterexample and for the signatures from which the
// candidate equivalences of signal correspondence are drawn.
#pragma once

#include "prove/aig.h"
#include "prove/circuit_trace.h"

#include <cstdint>
#include <vector>

struct random_simulation {
  bool violated = false;
  circuit_trace trace;  // the first violating run, when violated
  // Per node: a hash of its values over every run and step, taken after
  // complementing them all when the node's very first value is 1 (its
  // phase), so that a node and its negation share a signature.
  std::vector<uint64_t> signature;
  std::vector<bool> phase;
};

// `steps` steps of 64 * `words` runs whose inputs and free start values are
// drawn from `seed`; stops at the first step where a run makes bad 1.
random_simulation simulate_randomly(const aig& circuit, int steps, int words,
                                    uint64_t seed);

// Folds one word into a running signature.
inline uint64_t signature_step(uint64_t hash, uint64_t word) {
  hash ^= word + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccdULL;
}
