// The product's circuit and the names of its inputs and registers.
#include "certify/product_model.h"

// Builds the prover's circuit first, then names its inputs and latches by the manager's variable
// names, in the circuit's order.
product_model build_product_model(b_automaton& product, int output_index) {
  product_model model;
  model.built = build_product_circuit(product, output_index);
  // The circuit's first inputs are the automaton's own, so this count separates them from the
  // undriven signals after them.
  model.automaton_inputs = product.input_names.size();
  vorbel_manager& manager = *product.manager_associe();
  const aig& circuit = model.built.circuit;
  for (long variable : model.built.input_variables)
    model.symbols.inputs.push_back(manager.Name_var_by_index(variable));
  // Latches below `registers` are the product's registers, named as the manager names variable l.
  // The latch at index `registers` is "start#checked" and every later one "start#held": with
  // registers = 3, latches 0 to 2 get variable names, 3 gets start#checked, 4 start#held.
  for (uint32_t l = 0; l < circuit.latch_count(); ++l)
    model.symbols.latches.push_back(
        int(l) < model.built.registers         ? manager.Name_var_by_index(l)
        : l == uint32_t(model.built.registers) ? "start#checked"
                                               : "start#held");
  model.symbols.bad = product.nom_output(output_index) + "#fails";
  return model;
}
