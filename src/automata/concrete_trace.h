// concrete_trace: one run of an automaton with concrete values, the one form
// a counterexample takes from the engine that finds it to the result file,
// the waveform and the tests.
//
// The registers start at the automaton's initial values. What a run leaves
// free is read from inputs: the automaton's inputs at every step, and among
// them the free starting values, inputs named "NAME#init" that the automaton
// reads at the first step only (a register without an initial value under
// free open values starts with its value). A trace gives every input at
// every step; a free starting value after the first step is never read.
#pragma once

#include <string>
#include <vector>

struct concrete_trace {
  // inputs[t][j]: the automaton's input j (in the order of its input names)
  // during step t.
  std::vector<std::vector<bool>> inputs;
};

// The end of the name of an input that gives a register's free starting
// value.
extern const char* const starting_value_suffix;

// Whether the input named `name` gives a free starting value, read at the
// first step only.
bool is_starting_value(const std::string& name);
