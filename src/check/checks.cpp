// The five witness checks as clauses (see checks.h for what each says).
// Each builds its own solver: the model's frames, then the witness's with
// its mapped inputs and latches fixed to the model's literals, then the
// negation of what the check claims.
#include "check/checks.h"

#include "check/clauses.h"
#include "check/implied_equalities.h"

#include <vector>

namespace orvane_check {
namespace {

// The witness in the same frame as the model frame given: its mapped inputs
// and latches are the model's literals.
circuit_frame witness_over(clause_set& clauses, const aiger_circuit& witness,
                           const witness_mapping& mapping,
                           const circuit_frame& model_frame) {
  circuit_frame frame(witness);
  for (size_t k = 0; k < witness.inputs.size(); ++k)
    if (mapping.inputs[k])
      frame.fix(witness.inputs[k], model_frame.literal(*mapping.inputs[k]));
  for (size_t k = 0; k < witness.latches.size(); ++k)
    if (mapping.latches[k])
      frame.fix(witness.latches[k].literal,
                model_frame.literal(*mapping.latches[k]));
  frame.encode(clauses, witness);
  return frame;
}

// The frame after `current`: latches take their next-state literals,
// inputs are free.
circuit_frame next_frame(clause_set& clauses, const aiger_circuit& circuit,
                         const circuit_frame& current) {
  circuit_frame next(circuit);
  for (const aiger_latch& latch : circuit.latches)
    next.fix(latch.literal, current.literal(latch.next));
  next.encode(clauses, circuit);
  return next;
}

void require_reset(clause_set& clauses, const aiger_circuit& circuit,
                   const circuit_frame& frame) {
  for (const aiger_latch& latch : circuit.latches)
    if (!circuit.uninitialised(latch)) {
      const CMSat::Lit value = frame.literal(latch.literal);
      clauses.add({latch.reset == 1 ? value : ~value});
    }
}

// Satisfiable exactly when some of the literals is true; no literal at all
// means the claim holds outright.
bool any_satisfiable(clause_set& clauses, const std::vector<CMSat::Lit>& any) {
  if (any.empty()) return false;
  clauses.add(any);
  return clauses.satisfiable();
}

bool reset_fails(const aiger_circuit& model, const aiger_circuit& witness,
                 const witness_mapping& mapping) {
  clause_set clauses;
  circuit_frame model_frame(model);
  model_frame.encode(clauses, model);
  const circuit_frame witness_frame =
      witness_over(clauses, witness, mapping, model_frame);
  require_reset(clauses, model, model_frame);
  std::vector<CMSat::Lit> violated;
  for (size_t k = 0; k < witness.latches.size(); ++k) {
    const aiger_latch& latch = witness.latches[k];
    if (!mapping.latches[k] || witness.uninitialised(latch)) continue;
    const CMSat::Lit value = witness_frame.literal(latch.literal);
    violated.push_back(latch.reset == 1 ? ~value : value);
  }
  return any_satisfiable(clauses, violated);
}

bool transition_fails(const aiger_circuit& model, const aiger_circuit& witness,
                      const witness_mapping& mapping) {
  clause_set clauses;
  circuit_frame model_now(model);
  model_now.encode(clauses, model);
  const circuit_frame model_next = next_frame(clauses, model, model_now);
  const circuit_frame witness_now =
      witness_over(clauses, witness, mapping, model_now);
  std::vector<CMSat::Lit> differ;
  for (size_t k = 0; k < witness.latches.size(); ++k)
    if (mapping.latches[k])
      differ.push_back(
          clauses.implies_differ(witness_now.literal(witness.latches[k].next),
                                 model_next.literal(*mapping.latches[k])));
  return any_satisfiable(clauses, differ);
}

bool property_fails(const aiger_circuit& model, const aiger_circuit& witness,
                    const witness_mapping& mapping) {
  clause_set clauses;
  circuit_frame model_frame(model);
  model_frame.encode(clauses, model);
  const circuit_frame witness_frame =
      witness_over(clauses, witness, mapping, model_frame);
  clauses.add({~witness_frame.literal(witness.bad)});
  clauses.add({model_frame.literal(model.bad)});
  return clauses.satisfiable();
}

bool base_fails(const aiger_circuit& witness) {
  clause_set clauses;
  circuit_frame frame(witness);
  frame.encode(clauses, witness);
  require_reset(clauses, witness, frame);
  clauses.add({frame.literal(witness.bad)});
  return clauses.satisfiable();
}

// The query assumes bad is 0: the signals that says are equal share one
// literal in the first frame (see implied_equalities.h).
bool step_fails(const aiger_circuit& witness) {
  clause_set clauses;
  circuit_frame now(witness);
  now.encode_merged(clauses, witness,
                    implied_equalities(witness, witness.bad ^ 1u));
  const circuit_frame next = next_frame(clauses, witness, now);
  clauses.add({~now.literal(witness.bad)});
  clauses.add({next.literal(witness.bad)});
  return clauses.satisfiable();
}

}  // namespace

const char* check_name(witness_check check) {
  switch (check) {
    case witness_check::reset: return "Reset";
    case witness_check::transition: return "Transition";
    case witness_check::property: return "Property";
    case witness_check::base: return "Base";
    case witness_check::step: return "Step";
  }
  return "";
}

bool check_holds(witness_check check, const aiger_circuit& model,
                 const aiger_circuit& witness, const witness_mapping& mapping) {
  switch (check) {
    case witness_check::reset: return !reset_fails(model, witness, mapping);
    case witness_check::transition:
      return !transition_fails(model, witness, mapping);
    case witness_check::property:
      return !property_fails(model, witness, mapping);
    case witness_check::base: return !base_fails(witness);
    case witness_check::step: return !step_fails(witness);
  }
  return false;
}

}  // namespace orvane_check
