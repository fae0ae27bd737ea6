// signal_layout: where each signal of an automaton sits among its variables.
//
// With S registers, I inputs, O outputs and L locals, the variables come in
// five runs, which are also the forest's table indices of the signals'
// equations:
//   state k -> k,  next-state k -> S + k,  input j -> 2S + j,
//   output j -> 2S + I + j,  local j -> 2S + I + O + j.
// Every index computed from a signal's kind and position is computed here.
#pragma once

#include <cstdint>

struct signal_layout {
  int32_t states = 0;
  int32_t inputs = 0;
  int32_t outputs = 0;
  int32_t locals = 0;

  int32_t state(int32_t k) const { return k; }
  int32_t next(int32_t k) const { return states + k; }
  int32_t input(int32_t j) const { return 2 * states + j; }
  int32_t output(int32_t j) const { return 2 * states + inputs + j; }
  int32_t local(int32_t j) const { return 2 * states + inputs + outputs + j; }
  // The number of variables, one past the last local.
  int32_t size() const { return local(locals); }

  bool is_state(int32_t index) const { return index >= 0 && index < states; }
  bool is_input(int32_t index) const {
    return index >= input(0) && index < input(inputs);
  }
};
