// product_circuit: the And-Inverter Graph of an automaton, built from the
// very equations the exploration evaluates, so that both engines check one
// circuit.
//
// Register k becomes latch k, starting where the automaton's initial state
// puts it: at 0 or 1 when that state fixes it, free otherwise. Each
// equation's diagram becomes a tree of multiplexers over the signals it
// reads, shared node by node. Every signal the equations read that nothing
// computes (the inputs, a signal without equation, the next state of a
// register without equation) becomes a circuit input, read anew at every
// step. `bad` is the negation of the watched output. When the initial state
// is more than the values it fixes (it relates registers), the circuit
// carries two more latches that make `bad` count only on runs whose first
// state satisfies it.
#pragma once

#include "automata/b_automaton.h"
#include "prove/aig.h"

#include <vector>

struct product_circuit {
  aig circuit;
  // input_variables[i]: the automaton's variable index read by circuit
  // input i. The automaton's inputs come first, in their order.
  std::vector<long> input_variables;
  // The automaton's registers are latches 0 to S-1.
  int registers = 0;
};

// The circuit of `automaton` watching its output at `output_position`.
product_circuit build_product_circuit(b_automaton& automaton,
                                      int output_position);
