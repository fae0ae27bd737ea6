// One bit-parallel step: nodes in creation order, which is topological.
#include "prove/word_simulation.h"

// Buffers are count × words long and zeroed, so latches start at 0 until latch_words is filled,
// and node 0 stays zero.
word_simulation::word_simulation(const aig& circuit, int words)
    : circuit_(circuit),
      words_(words),
      values_(std::size_t(circuit.node_count()) * words, 0),
      state_(std::size_t(circuit.latch_count()) * words, 0),
      inputs_(std::size_t(circuit.input_count()) * words, 0) {}

void word_simulation::step() {
  const uint32_t nodes = circuit_.node_count();
  const int W = words_;
  // Node 0 is skipped: its words keep the zero they were made with, and the constant case writes
  // nothing.
  for (uint32_t n = 1; n < nodes; ++n) {
    uint64_t* out = &values_[std::size_t(n) * W];
    switch (circuit_.node_kind(n)) {
      case aig::kind::input: {
        const uint64_t* in = &inputs_[std::size_t(circuit_.slot(n)) * W];
        for (int w = 0; w < W; ++w) out[w] = in[w];
        break;
      }
      case aig::kind::latch: {
        const uint64_t* in = &state_[std::size_t(circuit_.slot(n)) * W];
        for (int w = 0; w < W; ++w) out[w] = in[w];
        break;
      }
      case aig::kind::conjunction: {
        const aig_lit a = circuit_.fanin0(n), b = circuit_.fanin1(n);
        const uint64_t* x = &values_[std::size_t(aig_node(a)) * W];
        const uint64_t* y = &values_[std::size_t(aig_node(b)) * W];
        // An all-ones mask complements a negated fanin through XOR, for example 0b1010 becomes
        // 0b0101 in those bits; a zero mask leaves it as is.
        const uint64_t ma = aig_negated(a) ? ~uint64_t{0} : 0;
        const uint64_t mb = aig_negated(b) ? ~uint64_t{0} : 0;
        for (int w = 0; w < W; ++w) out[w] = (x[w] ^ ma) & (y[w] ^ mb);
        break;
      }
      case aig::kind::constant: break;
    }
  }
  // Latches move only after every node is computed, since next literals read this step's values.
  for (uint32_t l = 0; l < circuit_.latch_count(); ++l)
    for (int w = 0; w < W; ++w)
      state_[std::size_t(l) * W + w] = literal_word(circuit_.next(l), w);
}
