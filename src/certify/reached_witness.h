// reached_witness: the certificate of an equivalence the exploration
// decided, from the set of states it reached.
//
// When the exploration runs to its end with no violation, the states it
// reached (with the initial ones) are an inductive invariant of the model:
// they hold the start states, every transition from them leads into them,
// and the watched output is 1 on every transition from them. The witness
// is the model itself, every node kept, with the property P AND Reached:
// bad' = bad OR NOT Reached, Reached written as one multiplexer per node of
// its diagram over the model's register latches.
#pragma once

#include "bdd/vorbel.h"
#include "prove/aig.h"

#include <optional>

// The witness of `reached`, a diagram of `manager` over the state
// variables, register k at index k being latch k of `model`. None when the
// diagram reads a variable that is no register of the model, or the model
// keeps latches beside the registers (an initial state that relates
// registers, product_circuit.h), which the set does not speak of.
std::optional<aig> reached_witness(const aig& model, int registers,
                                   vorbel_manager& manager, const bdd& reached);
