// product_model: the product of two circuits with their observer as the
// model every certificate speaks of, named as the user's files name it.
//
// The circuit is the prover's (product_circuit.h), before any reduction:
// its inputs are the product's inputs in the order of the result file
// (free starting values "NAME#init" among them), then the signals nothing
// drives; its latches the registers, with their initial values; its bad
// output 1 when some pair of same-named outputs differs.
#pragma once

#include "automata/b_automaton.h"
#include "certify/aiger_writer.h"
#include "prove/product_circuit.h"

struct product_model {
  product_circuit built;
  aiger_symbols symbols;
  // The number of circuit inputs that are the automaton's own inputs
  // (the first ones); the others are signals nothing drives.
  std::size_t automaton_inputs = 0;
};

product_model build_product_model(b_automaton& product, int output_index);
