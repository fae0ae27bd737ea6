// Finding the names a composed automaton gives to more than one signal.
#include "automata/name_clashes.h"

#include <unordered_set>

std::list<std::string> repeated_signal_names(const b_automaton& automaton) {
  // Only looked up: the order of the result is the tables'.
  std::unordered_set<std::string> seen;
  std::unordered_set<std::string> reported;
  std::list<std::string> repeated;
  for (const auto* table :
       {&automaton.state_var_names, &automaton.next_state_var_names,
        &automaton.input_names, &automaton.output_names,
        &automaton.local_names})
    for (const std::string& name : *table)
      if (!seen.insert(name).second && reported.insert(name).second)
        repeated.push_back(name);
  return repeated;
}
