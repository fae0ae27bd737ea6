// Test helper: a counterexample of the prover replayed on the product's own
// equations (concrete_simulation.h, diagram by diagram, without the
// prover's circuit); the product is read by product_reading.h.
#pragma once

#include "automata/b_automaton.h"
#include "prove/prove.h"

// Whether the outcome's run, replayed from the initial state, makes the
// product's last output 0 in its last step.
bool replay_violates(b_automaton& product, const prove_outcome& outcome);
