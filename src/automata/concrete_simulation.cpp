// Concrete evaluation of an automaton's equations: the order in which they
// are evaluated, and the walk of each diagram under fixed values.
#include "automata/concrete_simulation.h"

namespace {

// The equation of variable `index`, null when the variable has none.
const Bddexpression* equation_of(Bddexpressionwood* wood, long index) {
  const Bddexpression* e = wood->Exp_table()[index];
  if (e == nullptr || e->bdd_exp.node() == nullptr) return nullptr;
  return e;
}

// The variables that have an equation, each after those it reads. The walk
// keeps its own stack, so that long chains of equations cannot exhaust the
// call stack; a variable met again on its own chain (a combinational cycle,
// which a checked product never has) is read with the value it has then.
std::vector<long> evaluation_order(b_automaton& automaton) {
  Bddexpressionwood* wood = automaton.wood_associee();
  vorbel_manager* manager = automaton.manager_associe();
  enum class mark { unvisited, open, done };
  std::vector<mark> marks(wood->Nb_bdd_vars(), mark::unvisited);
  std::vector<long> order;
  for (const long root : wood->exp_ids) {
    if (marks[root] != mark::unvisited || equation_of(wood, root) == nullptr)
      continue;
    struct frame {
      long index;
      std::vector<long> reads;
      std::size_t next;
    };
    std::vector<frame> stack;
    auto open = [&](long index) {
      marks[index] = mark::open;
      stack.push_back(
          {index, manager->indexes_depend_on(equation_of(wood, index)->bdd_exp),
           0});
    };
    open(root);
    while (!stack.empty()) {
      frame& top = stack.back();
      if (top.next == top.reads.size()) {
        marks[top.index] = mark::done;
        order.push_back(top.index);
        stack.pop_back();
        continue;
      }
      const long read = top.reads[top.next++];
      if (read >= 0 && read < static_cast<long>(marks.size()) &&
          marks[read] == mark::unvisited && equation_of(wood, read) != nullptr)
        open(read);
    }
  }
  return order;
}

// f under values that fix every variable it reads.
bool evaluate(vorbel_manager* manager, bdd f, const variable_values& values) {
  for (int index = manager->Bdd_if_index(f); index >= 0;
       index = manager->Bdd_if_index(f))
    f = values[index] ? manager->Bdd_then(f) : manager->Bdd_else(f);
  return f.link_type() == 1;
}

}  // namespace

concrete_simulation::concrete_simulation(b_automaton& automaton)
    : automaton_(automaton), order_(evaluation_order(automaton)) {}

variable_values concrete_simulation::initial_registers() const {
  variable_values registers(automaton_.state_var_count, false);
  for (int k = 0; k < automaton_.state_var_count; ++k)
    registers[k] = automaton_.initial_values[k] == 1;
  return registers;
}

variable_values concrete_simulation::step(
    const variable_values& registers, const std::vector<bool>& inputs) const {
  vorbel_manager* manager = automaton_.manager_associe();
  Bddexpressionwood* wood = automaton_.wood_associee();
  const signal_layout layout = automaton_.layout();
  variable_values values(manager->var_count, false);
  for (int k = 0; k < layout.states && k < static_cast<int>(registers.size());
       ++k)
    values[layout.state(k)] = registers[k];
  for (int j = 0; j < layout.inputs && j < static_cast<int>(inputs.size()); ++j)
    values[layout.input(j)] = inputs[j];
  for (const long v : order_)
    values[v] = evaluate(manager, equation_of(wood, v)->bdd_exp, values);
  return values;
}

variable_values concrete_simulation::next_registers(
    const variable_values& step) const {
  const signal_layout layout = automaton_.layout();
  return variable_values(step.begin() + layout.next(0),
                         step.begin() + layout.next(layout.states));
}

concrete_run simulate_trace(b_automaton& automaton,
                            const concrete_trace& trace) {
  const concrete_simulation simulation(automaton);
  concrete_run run;
  variable_values registers = simulation.initial_registers();
  for (const std::vector<bool>& inputs : trace.inputs) {
    run.steps.push_back(simulation.step(registers, inputs));
    registers = simulation.next_registers(run.steps.back());
  }
  run.final_state = registers;
  return run;
}
