// One satisfying assignment of each step's condition, the run simulated
// alongside so that every step's choice agrees with the state it starts in.
#include "verify/path_steps.h"

#include "automata/concrete_simulation.h"

namespace {

// One satisfying assignment of f as a literal array (1, 0, 2 for free);
// false when f is the constant zero.
bool one_assignment(vorbel_manager* manager, const bdd& f,
                    std::vector<int>& literals) {
  literals.assign(manager->var_count, 2);
  return manager->Bdd_OneSat(f.node(), f.link_type(), literals.data()) != 0;
}

bdd state_cube(vorbel_manager* manager, const variable_values& registers) {
  bdd cube = manager->Bdd_one();
  for (std::size_t k = 0; k < registers.size(); ++k) {
    const bdd literal = manager->Bdd_var_by_index(static_cast<int>(k));
    cube = manager->Bdd_and(cube,
                            registers[k] ? literal : manager->Bdd_not(literal));
  }
  return cube;
}

}  // namespace

concrete_trace concrete_steps(b_automaton& automaton, const FSM_context& path) {
  vorbel_manager* manager = automaton.manager_associe();
  const signal_layout layout = automaton.layout();
  const concrete_simulation simulation(automaton);
  variable_values registers = simulation.initial_registers();
  concrete_trace trace;
  std::vector<int> literals;
  bool first = true;
  for (const bdd& condition : path.inputs) {
    const bdd state = first && !path.states.empty()
                          ? path.states.front()
                          : state_cube(manager, registers);
    first = false;
    if (!one_assignment(manager, manager->Bdd_and(condition, state), literals))
      one_assignment(manager, condition, literals);
    std::vector<bool> inputs(automaton.input_count, false);
    for (int j = 0; j < automaton.input_count; ++j)
      inputs[j] = literals[layout.input(j)] == 1;
    registers = simulation.next_registers(simulation.step(registers, inputs));
    trace.inputs.push_back(std::move(inputs));
  }
  return trace;
}
