// Concrete simulation of a path over an automaton's own equations: every
// equation is evaluated once per step, in an order where each equation
// comes after those of the variables it reads.
#include "path_simulation.h"

#include <set>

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
std::vector<long> evaluation_order(b_automaton* automaton) {
  Bddexpressionwood* wood = automaton->wood_associee();
  vorbel_manager* manager = automaton->manager_associe();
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
      const std::set<long> reads =
          manager->set_of_index_depend_on(equation_of(wood, index)->bdd_exp);
      stack.push_back(
          {index, std::vector<long>(reads.begin(), reads.end()), 0});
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

// One satisfying assignment of f as a literal array (1, 0, 2 for free);
// false when f is the constant zero.
bool one_assignment(vorbel_manager* manager, const bdd& f,
                    std::vector<int>& literals) {
  literals.assign(manager->var_count, 2);
  return manager->Bdd_OneSat(f.node(), f.link_type(), literals.data()) != 0;
}

bdd state_cube(vorbel_manager* manager, const variable_values& registers,
               int count) {
  bdd cube = manager->Bdd_one();
  for (int k = 0; k < count; ++k) {
    const bdd literal = manager->Bdd_var_by_index(k);
    cube = manager->Bdd_and(cube,
                            registers[k] ? literal : manager->Bdd_not(literal));
  }
  return cube;
}

// `first_step` narrowed, group after group, to the group's registers all 0,
// else all 1, whichever it allows first.
bdd with_starting_values(vorbel_manager* manager, bdd first_step,
                         const std::vector<register_group>& free_registers) {
  for (const register_group& group : free_registers)
    for (const bool value : {false, true}) {
      bdd narrowed = first_step;
      for (const int k : group) {
        const bdd literal = manager->Bdd_var_by_index(k);
        narrowed = manager->Bdd_and(
            narrowed, value ? literal : manager->Bdd_not(literal));
      }
      if (manager->Bdd_is_zero_tautologic(narrowed) == 0) {
        first_step = narrowed;
        break;
      }
    }
  return first_step;
}

}  // namespace

simulated_path simulate_path(
    b_automaton* automaton, const FSM_context& path,
    const std::vector<register_group>& free_registers) {
  vorbel_manager* manager = automaton->manager_associe();
  Bddexpressionwood* wood = automaton->wood_associee();
  const int S = automaton->state_var_count;
  const int variables = manager->var_count;
  const std::vector<long> order = evaluation_order(automaton);

  simulated_path result;
  variable_values registers(S, false);
  std::vector<int> literals;
  auto input = path.inputs.begin();
  for (int t = 0; input != path.inputs.end(); ++t, ++input) {
    // The first step starts in the path's initial state, which leaves
    // registers of unknown initial value free; later steps in the state
    // the simulation reached.
    const bdd state = t == 0 && !path.states.empty()
                          ? path.states.front()
                          : state_cube(manager, registers, S);
    // A path of the automaton always meets its condition in the state it
    // is in; should the two ever part, the condition alone still gives
    // the inputs.
    bdd step = manager->Bdd_and(*input, state);
    if (t == 0) step = with_starting_values(manager, step, free_registers);
    if (!one_assignment(manager, step, literals))
      one_assignment(manager, *input, literals);

    variable_values values(variables, false);
    for (int v = 0; v < variables; ++v) values[v] = literals[v] == 1;
    if (t > 0)
      for (int k = 0; k < S; ++k) values[k] = registers[k];
    for (const long v : order)
      values[v] = evaluate(manager, equation_of(wood, v)->bdd_exp, values);

    for (int k = 0; k < S; ++k) registers[k] = values[S + k];
    result.steps.push_back(std::move(values));
  }
  result.final_state = registers;
  return result;
}
