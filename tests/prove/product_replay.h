// Test helpers: the product of two BLIF files as a run builds it, and a
// counterexample of the prover replayed on that product's own equations
// (diagram by diagram, without the prover's circuit).
#pragma once

#include "b_automaton.h"
#include "prove.h"

#include <string>

// The product of the two files with the equivalence observer, sorted; null
// when a file cannot be read.
b_automaton* read_product(const std::string& first_path,
                          const std::string& second_path);

// The product of two BLIF texts.
b_automaton* product_of_texts(const std::string& first,
                              const std::string& second);

// Whether the outcome's run, replayed from its initial state with its
// free signals, makes the product's last output 0 in its last step.
bool replay_violates(b_automaton& product, const prove_outcome& outcome);
