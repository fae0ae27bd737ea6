// word_simulation: bit-parallel simulation of a circuit, 64 runs in each
// machine word, `words` words per signal, one step at a time.
#pragma once

#include "prove/aig.h"

#include <cstdint>
#include <vector>

class word_simulation {
public:
  word_simulation(const aig& circuit, int words);

  int words() const { return words_; }
  // The words of latch l's current value, of input i's value in the
  // coming step: the caller fills them before step().
  uint64_t* latch_words(uint32_t l) { return &state_[std::size_t(l) * words_]; }
  uint64_t* input_words(uint32_t i) {
    return &inputs_[std::size_t(i) * words_];
  }
  // Computes every node of the step, then moves the latches to their next
  // values.
  void step();
  // A node's words in the last step.
  const uint64_t* node_words(uint32_t node) const {
    return &values_[std::size_t(node) * words_];
  }
  uint64_t literal_word(aig_lit l, int w) const {
    uint64_t v = values_[std::size_t(aig_node(l)) * words_ + w];
    return aig_negated(l) ? ~v : v;
  }

private:
  const aig& circuit_;
  int words_;
  std::vector<uint64_t> values_;
  std::vector<uint64_t> state_;
  std::vector<uint64_t> inputs_;
};

// A small fast generator of random words, seeded for repeatable runs.
class random_words {
public:
  explicit random_words(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

private:
  uint64_t state_;
};
