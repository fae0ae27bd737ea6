// The automaton built from a filled declaration, and the services that rest
// on its initial values: the marking of the equations simplification must
// keep, the initial state, and the initial value of one register.
#include "automata/b_automaton.h"

#include <iostream>

b_automaton::b_automaton(b_autom_dec* declaration, int* initial_values,
                         const bdd& assertion, const bdd& invariant)
    : state_var_names(declaration->state_var_names),
      next_state_var_names(declaration->next_state_var_names),
      input_names(declaration->input_names),
      output_names(declaration->output_names),
      local_names(declaration->local_names),
      state_var_count(declaration->state_var_count),
      input_count(declaration->input_count),
      output_count(declaration->output_count),
      local_count(declaration->local_count),
      max_date(0),
      wood(declaration->wood),
      initial_values(initial_values,
                     initial_values + declaration->state_var_count),
      assertion(assertion),
      invariant(invariant) {
  owns_wood_ = declaration->hand_over_forest();
  keep_outputs_registers_equations();
}

b_automaton::~b_automaton() { release_forest(); }

void b_automaton::release_forest() {
  // The carried functions hold nodes of the manager: they go before it.
  assertion = bdd();
  invariant = bdd();
  if (owns_wood_) delete wood;
  owns_wood_ = false;
  wood = nullptr;
}

void b_automaton::keep_outputs_registers_equations() {
  Bddexpression** table = wood->Exp_table();
  const int variables = wood->Nb_bdd_vars();
  auto keep = [&](int index) {
    if (index < variables && table[index] != nullptr)
      table[index]->setUserType(1);
  };
  const signal_layout signals = layout();
  for (int k = 0; k < state_var_count; ++k) keep(signals.next(k));
  for (int j = 0; j < output_count; ++j) keep(signals.output(j));
}

bdd b_automaton::bdd_etat_init() {
  vorbel_manager* manager = manager_associe();
  bdd state = manager->Bdd_one();
  // From the last register up, each literal lands above the chain built so
  // far: one node per register instead of the chain rebuilt every time.
  for (int k = state_var_count - 1; k >= 0; --k) {
    bdd literal = manager->Bdd_var_by_index(k);
    if (initial_values[k] != 1) literal = manager->Bdd_not(literal);
    state = manager->Bdd_and(state, literal);
  }
  return state;
}

int b_automaton::valeur_initiale_state_var(int k) {
  if (k >= 0 && k < state_var_count) return initial_values[k];
  std::cerr << "Warning: call of b_automaton::valeur_initiale_state_var() with "
               "an id out of range ..."
            << std::endl;
  return 2;
}
