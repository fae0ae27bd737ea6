// Random runs: every step's input words are kept so that a violating run
// can be written out bit by bit. A run asked to stop (run_interruption.h)
// stops between two steps.
#include "prove/random_simulation.h"

#include "prove/word_simulation.h"
#include "run/run_interruption.h"

namespace {

bool bit(uint64_t word, int b) { return (word >> b) & 1; }

}  // namespace

random_simulation simulate_randomly(const aig& circuit, int steps, int words,
                                    uint64_t seed) {
  random_simulation result;
  const uint32_t nodes = circuit.node_count();
  result.signature.assign(nodes, 0);
  result.phase.assign(nodes, false);
  word_simulation sim(circuit, words);
  random_words random(seed);

  std::vector<uint64_t> start(std::size_t(circuit.latch_count()) * words);
  for (uint32_t l = 0; l < circuit.latch_count(); ++l)
    for (int w = 0; w < words; ++w) {
      uint64_t v = 0;
      if (circuit.start(l) == latch_start::one) v = ~uint64_t{0};
      if (circuit.start(l) == latch_start::free) v = random.next();
      start[std::size_t(l) * words + w] = v;
      sim.latch_words(l)[w] = v;
    }
  std::vector<std::vector<uint64_t>> inputs;
  for (int t = 0; t < steps; ++t) {
    throw_if_interrupted();
    inputs.emplace_back(std::size_t(circuit.input_count()) * words);
    for (uint32_t i = 0; i < circuit.input_count(); ++i)
      for (int w = 0; w < words; ++w)
        sim.input_words(i)[w] = inputs.back()[std::size_t(i) * words + w] =
            random.next();
    sim.step();
    for (int w = 0; w < words; ++w) {
      // Each bit of a word is one run, so run b of word w is the bit b of its input and start
      // words; the first word with any failing run decides, and later words are not looked at.
      const uint64_t bad = sim.literal_word(circuit.bad, w);
      if (bad == 0) continue;
      // The lowest set bit picks the failing run: bad = 0b1000 gives b = 3.
      const int b = __builtin_ctzll(bad);
      result.violated = true;
      // The trace holds that run's start bit of every latch, then its inputs at every step up to
      // and including this one.
      for (uint32_t l = 0; l < circuit.latch_count(); ++l)
        result.trace.start.push_back(bit(start[std::size_t(l) * words + w], b));
      for (const auto& step : inputs) {
        std::vector<bool> values(circuit.input_count());
        for (uint32_t i = 0; i < circuit.input_count(); ++i)
          values[i] = bit(step[std::size_t(i) * words + w], b);
        result.trace.inputs.push_back(values);
      }
      return result;
    }
    // The phase is the node's value in the first run of the first step, so it is fixed before any
    // signature is folded.
    if (t == 0)
      for (uint32_t n = 0; n < nodes; ++n)
        result.phase[n] = sim.node_words(n)[0] & 1;
    for (uint32_t n = 0; n < nodes; ++n) {
      const uint64_t mask = result.phase[n] ? ~uint64_t{0} : 0;
      const uint64_t* v = sim.node_words(n);
      uint64_t h = result.signature[n];
      // Complementing by the mask makes a node and its negation fold identical words, hence
      // identical signatures.
      for (int w = 0; w < words; ++w) h = signature_step(h, v[w] ^ mask);
      result.signature[n] = h;
    }
  }
  return result;
}
