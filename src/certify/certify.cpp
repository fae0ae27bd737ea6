// The files of a certificate, each written whole or named as unwritten.
#include "certify/certify.h"

#include "certify/aiger_trace.h"
#include "certify/aiger_writer.h"
#include "certify/product_model.h"
#include "certify/reached_witness.h"
#include "certify/witness_circuit.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

namespace {

// Writes into `name` through `write`; false when the file cannot be written.
template <typename Write>
bool write_file(const std::string& name, Write write) {
  std::ofstream out(name, std::ios::binary);
  if (!out.is_open()) return false;
  write(out);
  out.close();
  return !out.fail();
}

void note(certificate_outcome& outcome, const std::string& name, bool done) {
  (done ? outcome.written : outcome.unwritten).push_back(name);
}

// The gates of the largest reached set written as the witness of an
// equivalence the exploration decided, before a proof of the prover is
// asked for instead. A checker's Step query over a reached set grows hard
// fast with its diagram (orvane-check against the published circuits'
// resynthesised copies: s1494, 258 gates, 0.02 s; s298, 1,721 gates, 0.07
// s; s344, 23,360 gates, 4.5 s; s382, 59,814 gates, 104 s), where the
// prover's equalities check at once (0.01 s for each of these); a larger
// set is written only when the prover finds no proof.
constexpr uint32_t most_explored_witness_gates = 4000;

}  // namespace

certificate_file_names certificate_names(const std::string& result_name) {
  const std::string extension = ".rst";
  std::string base = result_name;
  if (base.size() >= extension.size() &&
      base.compare(base.size() - extension.size(), extension.size(),
                   extension) == 0)
    base.erase(base.size() - extension.size());
  return {base + ".aig", base + ".witness.aig", base + ".cex"};
}

certificate_outcome write_certificate(const certificate_file_names& names,
                                      b_automaton& product, int output_index,
                                      bool holds,
                                      const concrete_trace& violation,
                                      const proof_invariant& invariant,
                                      const bdd& reached,
                                      const prove_parameters& parameters,
                                      const prove_progress_callback& progress) {
  certificate_outcome outcome;
  const product_model model = build_product_model(product, output_index);
  const aig& circuit = model.built.circuit;
  note(outcome, names.model, write_file(names.model, [&](std::ostream& out) {
         write_binary_aiger(out, circuit, model.symbols);
       }));

  if (!holds) {
    const circuit_trace run =
        model_run(circuit, violation, model.automaton_inputs);
    if (!trace_violates(circuit, run)) {
      outcome.problem =
          "no trace written: the difference found does not "
          "replay on the model " +
          names.model;
      return outcome;
    }
    note(outcome, names.trace, write_file(names.trace, [&](std::ostream& out) {
           write_aiger_trace(out, run);
         }));
    return outcome;
  }

  const auto write_witness = [&](const aig& witness) {
    note(outcome, names.witness,
         write_file(names.witness, [&](std::ostream& out) {
           write_binary_aiger(out, witness, witness_symbols(circuit));
         }));
  };
  std::optional<aig> explored;
  if (!invariant.present)
    explored = reached_witness(circuit, model.built.registers,
                               *product.manager_associe(), reached);
  const auto write_explored = [&] {
    const uint32_t gates = explored->and_count() - circuit.and_count();
    outcome.witness_origin =
        "witness from the states the exploration reached: " +
        std::to_string(gates) + " gates";
    write_witness(*explored);
  };
  if (explored && explored->and_count() - circuit.and_count() <=
                      most_explored_witness_gates) {
    write_explored();
    return outcome;
  }
  proof_invariant proof = invariant;
  outcome.witness_origin = "witness from the prover's proof";
  if (!proof.present) {
    // No set of the exploration serves, or a proof of the prover is
    // cheaper to check: the prover is run for one.
    prove_parameters complete = parameters;
    complete.keep_invariant = true;
    complete.reachability = true;
    complete.pdr_frames = 0;
    complete.stats = false;
    prove_outcome proved =
        prove_always_true(product, complete, progress, output_index);
    if (!proved.decided || !proved.always_true || !proved.invariant.present) {
      if (explored) {
        write_explored();
        return outcome;
      }
      outcome.problem =
          "no witness written: the prover found no proof of "
          "the equivalence for " +
          names.witness;
      return outcome;
    }
    proof = std::move(proved.invariant);
    outcome.witness_origin = "witness from a proof the prover was run for";
  }
  write_witness(witness_circuit(circuit, proof));
  return outcome;
}
