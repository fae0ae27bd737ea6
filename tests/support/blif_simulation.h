// A small BLIF simulator for the tests, independent of orvane: it reads the
// text of one model (.inputs, .outputs, .names covers, .latch lines) and
// evaluates its covers directly on concrete values.
#pragma once

#include <map>
#include <string>
#include <vector>

struct blif_latch {
  std::string input;
  std::string output;
  char initial;  // '0', '1', or '2' when unknown (2, 3 or none)
};

struct blif_cover {
  std::vector<std::string> inputs;
  std::vector<std::string> rows;  // input parts, one character per input
  bool on_set = true;             // rows give 1 (else 0; no row: constant 0)
};

struct blif_model {
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
  std::vector<blif_latch> latches;
  std::map<std::string, blif_cover> covers;  // by the signal they define
};

// Reads comments, continued lines and an .exdc section (skipped); other
// annotations are ignored.
blif_model read_blif_model(const std::string& text);

// The signals the model reads (in a cover, a latch or as an output) that
// nothing drives: no input, no latch output, no cover; in name order.
std::vector<std::string> undriven_signals(const blif_model& model);

using signal_values = std::map<std::string, bool>;

// Every signal of one clock step, from the values of the inputs and of the
// latch outputs; signals nothing drives read 0.
signal_values evaluate_step(const blif_model& model,
                            const signal_values& inputs_and_registers);
