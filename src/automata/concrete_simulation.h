// concrete_simulation: an automaton's equations evaluated with concrete
// values, one step at a time, each equation once per step after those of the
// signals it reads. It replays a counterexample (concrete_trace.h) for the
// waveform and the tests, and chooses the concrete steps of a path of input
// conditions.
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"

#include <vector>

// Values indexed by variable index of the automaton's manager.
using variable_values = std::vector<bool>;

class concrete_simulation {
public:
  explicit concrete_simulation(b_automaton& automaton);

  // The registers' initial values (indexes 0 to S-1).
  variable_values initial_registers() const;
  // Every variable during one step: the registers from `registers`, the
  // inputs from `inputs` (in the order of the input names), every other
  // variable without equation 0, then each equation evaluated.
  variable_values step(const variable_values& registers,
                       const std::vector<bool>& inputs) const;
  // The registers a step's values lead to: its next-state variables.
  variable_values next_registers(const variable_values& step) const;

private:
  b_automaton& automaton_;
  std::vector<long> order_;  // the variables with an equation, in order
};

struct concrete_run {
  // steps[t]: every variable during step t (registers hold the state the
  // step starts in, next-state variables the one it leads to).
  std::vector<variable_values> steps;
  // The registers after the last step (indexes 0 to S-1).
  variable_values final_state;
};

// The run of `trace` from the automaton's initial state.
concrete_run simulate_trace(b_automaton& automaton,
                            const concrete_trace& trace);
