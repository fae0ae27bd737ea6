// Internal names and copy equations for signals of two kinds.
#include "register_layout.h"

#include <map>

register_layout lay_out_registers(const std::list<std::string>& latch_outputs,
                                  const std::list<std::string>& latch_inputs,
                                  const std::set<std::string>& inputs,
                                  const std::set<std::string>& outputs)
{
  register_layout layout;
  // The variable name of each register, by its written name (the first
  // latch wins; a register driven twice is rejected before this).
  std::map<std::string, std::string> register_variable;
  int k = 0;
  for (const std::string& q : latch_outputs) {
    std::string variable = q;
    if (outputs.count(q) != 0) {
      variable = q + "#reg" + std::to_string(k);
      layout.copies.push_back({q, variable});
    }
    layout.state_names.push_back(variable);
    register_variable.emplace(q, variable);
    ++k;
  }

  std::set<std::string> earlier_latch_inputs;
  k = 0;
  for (const std::string& d : latch_inputs) {
    const auto named_register = register_variable.find(d);
    const bool two_kinds = inputs.count(d) != 0 || outputs.count(d) != 0 ||
                           named_register != register_variable.end() ||
                           earlier_latch_inputs.count(d) != 0;
    if (two_kinds) {
      const std::string variable = d + "#next" + std::to_string(k);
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
  return layout;
}

void add_copy_equations(b_autom_dec& declaration,
                        const std::vector<copy_equation>& copies)
{
  vorbel_manager* manager = declaration.manager_associe();
  for (const copy_equation& copy : copies) {
    const bdd defined = manager->Bdd_var_by_name(copy.defined);
    const bdd source = manager->Bdd_var_by_name(copy.source);
    new Bddexpression(copy.defined, declaration.wood_associee(), defined, source,
                      0, 0);
  }
}
