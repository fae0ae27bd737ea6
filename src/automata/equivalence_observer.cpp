// Building the equivalence observer and the product of two automata with it.
#include "automata/equivalence_observer.h"

#include <memory>
#include <vector>

namespace {

const std::string first_copy_prefix = "equiv_observer_autom1_";
const std::string second_copy_prefix = "equiv_observer_autom2_";

int position_in(const std::list<std::string>& names, const std::string& name) {
  int position = 0;
  for (const std::string& candidate : names) {
    if (candidate == name) return position;
    ++position;
  }
  return -1;
}

// AND over the pairs of (first copy == second copy), 1 without pairs.
bdd all_pairs_agree(vorbel_manager* manager,
                    const std::list<std::string>& paired) {
  bdd agree = manager->Bdd_one();
  for (const std::string& x : paired) {
    const bdd first = manager->Bdd_var_by_name(first_copy_prefix + x);
    const bdd second = manager->Bdd_var_by_name(second_copy_prefix + x);
    agree = manager->Bdd_and(agree, manager->Bdd_eq(first, second));
  }
  return agree;
}

}  // namespace

b_automaton* equiv_observer(std::list<std::string>& outputs1,
                            std::list<std::string>& outputs2,
                            int* nb_connectors,
                            b_automaton_connector** connectors) {
  *nb_connectors = 0;
  b_automaton_connector* wires =
      new b_automaton_connector[outputs1.size() + outputs2.size()];
  *connectors = wires;

  std::list<std::string> paired;
  std::list<std::string> observer_inputs;
  int i = 0;
  int k = 0;
  for (const std::string& x : outputs1) {
    const int p = position_in(outputs2, x);
    if (p >= 0) {
      paired.push_back(x);
      observer_inputs.push_back(first_copy_prefix + x);
      observer_inputs.push_back(second_copy_prefix + x);
      wires[k] = {0, i, 2, k};
      wires[k + 1] = {1, p, 2, k + 1};
      k += 2;
    }
    ++i;
  }
  *nb_connectors = k;

  std::list<std::string> no_names;
  std::list<std::string> no_next_names;
  std::list<std::string> no_locals;
  std::list<std::string> outputs{"equiv"};
  b_autom_dec* declaration = new b_autom_dec(
      no_names, no_next_names, observer_inputs, outputs, no_locals);
  vorbel_manager* manager = declaration->manager_associe();
  new Bddexpression("equiv", declaration->wood_associee(),
                    manager->Bdd_var_by_index(k),
                    all_pairs_agree(manager, paired), 0, 0, 1);

  // The observer has no register: none of its initial values is read.
  int* initial_values = new int[1]{0};
  b_automaton* observer = new b_automaton(
      declaration, initial_values, manager->Bdd_zero(), manager->Bdd_zero());
  delete[] initial_values;
  delete declaration;  // its forest now the observer's
  return observer;
}

b_automaton* observateur_equivalence(b_automaton* a1, b_automaton* a2) {
  if (a1 == nullptr || a2 == nullptr) return nullptr;
  std::list<std::string> outputs1 = a1->outputs_list();
  std::list<std::string> outputs2 = a2->outputs_list();
  int nb_connectors = 0;
  b_automaton_connector* connectors = nullptr;
  const std::unique_ptr<b_automaton> observer(
      equiv_observer(outputs1, outputs2, &nb_connectors, &connectors));
  const std::unique_ptr<b_automaton_connector[]> wires(connectors);

  // The product carries what it reads into a manager of its own: the
  // observer and the wires are released once it is built.
  b_automaton* parts[] = {a1, a2, observer.get()};
  std::string names[] = {"autom1", "autom2", "observer"};
  return new b_automaton(3, parts, names, observer->input_count, connectors);
}
