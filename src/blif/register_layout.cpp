// Internal names and copy equations for signals of two kinds.
#include "blif/register_layout.h"

#include "automata/concrete_trace.h"

#include <map>

const char* const start_register_name = "#start";
const char* const start_register_next_name = "#start#next";

// Walks the latches twice in .latch order: first each latch output gets its register variable,
// then each latch input its next-state variable. The position k makes each internal name distinct.
// For example, a latch at k = 0 whose output "a" is also an output gets the variable "a#reg0" and
// the copy a := a#reg0.
register_layout lay_out_registers(const std::list<std::string>& latch_outputs,
                                  const std::list<std::string>& latch_inputs,
                                  const std::set<std::string>& inputs,
                                  const std::set<std::string>& outputs,
                                  const std::vector<bool>& without_value) {
  register_layout layout;
  // The variable name of each register, by its written name (the first
  // latch wins; a register driven twice is rejected before this).
  std::map<std::string, std::string> register_variable;
  int k = 0;
  bool any_without_value = false;
  for (const std::string& q : latch_outputs) {
    std::string variable = q;
    // `without_value` may be shorter than the latch list (it is empty by default), so a latch past
    // its end counts as one with an initial value.
    const bool starts_with_input =
        k < static_cast<int>(without_value.size()) && without_value[k];
    if (starts_with_input) {
      // The signal q is the choice; the register's variable is internal.
      variable = q + "#reg" + std::to_string(k);
      layout.choices.push_back({q, q + starting_value_suffix, variable});
      layout.initial_inputs.insert(q + starting_value_suffix);
      // A chosen signal that is also an output stays the output; only the others are recorded as
      // locals the choice defines.
      if (outputs.count(q) == 0) layout.chosen_locals.insert(q);
      any_without_value = true;
      // The name maps to the choice signal itself, so a later latch input naming this register
      // reads its value with the initial input folded in, not the internal "#reg" variable.
      register_variable.emplace(q, q);
    } else {
      // The output keeps the written name and is defined by a copy of the internal register
      // variable.
      if (outputs.count(q) != 0) {
        variable = q + "#reg" + std::to_string(k);
        layout.copies.push_back({q, variable});
      }
      // emplace keeps the first latch's mapping when a name repeats.
      register_variable.emplace(q, variable);
    }
    layout.state_names.push_back(variable);
    ++k;
  }

  std::set<std::string> earlier_latch_inputs;
  k = 0;
  for (const std::string& d : latch_inputs) {
    const auto named_register = register_variable.find(d);
    // For example, two latches both fed by "x" at k = 0 and k = 1: the first keeps "x", and the
    // second becomes "x#next1" := x, because "x" is then an earlier latch input.
    const bool two_kinds = inputs.count(d) != 0 || outputs.count(d) != 0 ||
                           named_register != register_variable.end() ||
                           earlier_latch_inputs.count(d) != 0;
    if (two_kinds) {
      const std::string variable = d + "#next" + std::to_string(k);
      // A name that is a register reads the register's own variable (such as "q#reg0"). Any other
      // name reads the signal of that name.
      const std::string source = named_register != register_variable.end()
                                     ? named_register->second
                                     : d;
      layout.copies.push_back({variable, source});
      layout.next_state_names.push_back(variable);
    } else {
      layout.next_state_names.push_back(d);
    }
    earlier_latch_inputs.insert(d);
    ++k;
  }
  // "#start" goes last in both lists, so state and next-state names stay equal in number and
  // paired by position.
  if (any_without_value) {
    layout.state_names.push_back(start_register_name);
    layout.next_state_names.push_back(start_register_next_name);
  }
  return layout;
}

void add_copy_equations(b_autom_dec& declaration,
                        const register_layout& layout) {
  vorbel_manager* manager = declaration.manager_associe();
  for (const copy_equation& copy : layout.copies) {
    const bdd defined = manager->Bdd_var_by_name(copy.defined);
    const bdd source = manager->Bdd_var_by_name(copy.source);
    new Bddexpression(copy.defined, declaration.wood_associee(), defined,
                      source, 0, 0);
  }
  if (layout.choices.empty()) return;
  const bdd start = manager->Bdd_var_by_name(start_register_name);
  // "#start#next" is the constant 0, so "#start" is 0 after the first step.
  new Bddexpression(start_register_next_name, declaration.wood_associee(),
                    manager->Bdd_var_by_name(start_register_next_name),
                    manager->Bdd_zero(), 0, 0);
  // Each choice is built as (start and initial) or (not start and source), the two-way selection
  // on "#start".
  for (const start_choice& choice : layout.choices) {
    const bdd initial =
        manager->Bdd_and(start, manager->Bdd_var_by_name(choice.initial));
    const bdd later = manager->Bdd_and(manager->Bdd_not(start),
                                       manager->Bdd_var_by_name(choice.source));
    new Bddexpression(choice.defined, declaration.wood_associee(),
                      manager->Bdd_var_by_name(choice.defined),
                      manager->Bdd_or(initial, later), 0, 0);
  }
}
