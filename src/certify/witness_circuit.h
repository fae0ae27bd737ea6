// witness_circuit: the certificate of a proof, a circuit that simulates the
// model and whose property is inductive (the witness circuits of Yu, Biere
// and Heljanko, CAV 2021).
//
// The witness is the model itself, every input, latch and gate kept in its
// order, with the proof's invariant folded into its property:
// bad' = bad OR NOT Inv. Inv says that the constant latches hold their
// constant, that every equality the proof rests on holds, that no state
// lies in a cube reachability blocked, and that bad is 0 (proof_invariant.h
// says over which circuits each part is told). The equalities speak of the
// model's own nodes where the invariant names the model node of each node
// of its cone, so that the witness is the model and the invariant's gates
// only; otherwise the cone is rebuilt over the model's latches and inputs.
//
// Equalities proved by induction over k > 1 steps are only inductive over
// k steps. The witness then also keeps the last k - 1 steps of the run:
// per step a copy of the cone's latches and of the inputs, and a bit that
// says the step took place. Inv asks, for every step kept, that the
// equalities held in it and that the cone's transition led from it to the
// step after; and, where the kept steps begin, that the run begins there
// (the cone's start values). Either the run is longer than the steps kept,
// and induction over k steps gives the equalities in the next one, or it
// is not, and their proof for the first k steps of every run does.
#pragma once

#include "certify/aiger_writer.h"
#include "prove/aig.h"
#include "prove/proof_invariant.h"

// The witness of `invariant` for `model`. Its first inputs and latches are
// the model's, in their order; the copies of earlier steps are latches
// after them.
aig witness_circuit(const aig& model, const proof_invariant& invariant);

// The symbol table of a witness: each of the model's inputs and latches
// named "=" and the model's literal for it, the others unnamed.
aiger_symbols witness_symbols(const aig& model);
