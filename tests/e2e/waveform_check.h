// The check of a counterexample waveform against the two BLIF files it came
// from, with the tests' own simulator (blif_simulation.h), not orvane's
// engine: the dumped inputs are replayed on both circuits and every dumped
// output, register and "equiv" value must be what the covers give.
#pragma once

#include <string>

struct dumped_circuit {
  std::string blif_text;
  std::string
      scope;  // the scope the dump gives the circuit, under the top scope
};

// Empty when the dump of `vcd_text` is well formed, holds one sample (a
// rising edge of the clock `clock` in the top scope, every 10 ns, with its
// fall 5 ns later) per step of PATH: 1 of `result_text` plus one, every
// input value meets its step's condition, the replayed circuits agree with
// every dumped value and some pair of same-named outputs differs at the last
// step; else what is wrong, with its sample.
std::string waveform_disagreement(const std::string& vcd_text,
                                  const std::string& result_text,
                                  const dumped_circuit& first,
                                  const dumped_circuit& second);
