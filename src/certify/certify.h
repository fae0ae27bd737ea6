// Certificates: evidence of a verdict that a small program of its own
// (orvane-check) verifies, without trusting the engines that found it.
//
//   product_model.h    the product as an AIGER model: its inputs and
//                      registers named as the user's files name them, one
//                      bad output that is 1 when a pair of same-named
//                      outputs differs
//   aiger_writer.h     binary AIGER
//   witness_circuit.h  for an equivalence, a witness circuit: the model
//                      with the proof's inductive invariant folded in
//   reached_witness.h  the same for an equivalence the exploration
//                      decided, from the states it reached
//   aiger_trace.h      for a difference, the trace in the competition's
//                      witness format
//
// A run asked for a certificate writes NAME1_NAME2.aig beside its result
// file, and NAME1_NAME2.witness.aig or NAME1_NAME2.cex.
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"
#include "prove/proof_invariant.h"
#include "prove/prove.h"

#include <string>
#include <vector>

struct certificate_file_names {
  std::string model;    // NAME1_NAME2.aig
  std::string witness;  // NAME1_NAME2.witness.aig
  std::string trace;    // NAME1_NAME2.cex
};

// The names beside the result file `result_name` (NAME1_NAME2.rst).
certificate_file_names certificate_names(const std::string& result_name);

// What writing a certificate came to.
struct certificate_outcome {
  std::vector<std::string> written;    // in the order written
  std::vector<std::string> unwritten;  // files that could not be written
  // Empty, or why no witness or trace could be given (a line for
  // standard error).
  std::string problem;
  // Empty, or what the witness written rests on (a line a verbose run
  // says).
  std::string witness_origin;
};

// Writes the model of `product` watching its output at `output_index`,
// then, when `holds`, the witness of `invariant`, or when it holds none of
// `reached` (the states the exploration reached when it decided, with the
// initial ones: explore_parameters::reached_receiver; a null handle when
// it did not), or when neither serves of a proof the prover is run for
// with `parameters`; otherwise the trace `violation`. The run of the trace
// is replayed on the model first, and a witness is written only from a
// proof. `progress` (may be empty) hears the prover that is run for a
// proof, as prove_always_true says.
certificate_outcome write_certificate(
    const certificate_file_names& names, b_automaton& product, int output_index,
    bool holds, const concrete_trace& violation,
    const proof_invariant& invariant, const bdd& reached,
    const prove_parameters& parameters,
    const prove_progress_callback& progress = {});
