// The record's accessors: its manager and forest, counts, and the names of
// its signals by kind and position.
#include "automata/b_automaton.h"

#include <iostream>

namespace {

// The name at `position`, or "?" with the out-of-range message of `operation`.
std::string checked_name(const std::vector<std::string>& table, int count,
                         int position, const char* operation) {
  // The position is checked against both the count and the table's real size. With count 3, a
  // table of 2 names and position 2, the result is "?" instead of a read past the end.
  if (position >= 0 && position < count &&
      position < static_cast<int>(table.size()))
    return table[position];
  // The message carries the operation's name so the failing accessor can be told apart.
  std::cerr << "dans b_automaton::" << operation << "() : indice hors limite !"
            << std::endl;
  return "?";
}

}  // namespace

vorbel_manager* b_automaton::manager_associe() { return wood->manager; }

Bddexpressionwood* b_automaton::wood_associee() { return wood; }

int b_automaton::nb_outputs() { return output_count; }

std::string b_automaton::nom_state_var(int position) {
  return checked_name(state_var_names, state_var_count, position,
                      "nom_state_var");
}

std::string b_automaton::nom_next_state_var(int position) {
  // Next-state names share the register count, one per register.
  return checked_name(next_state_var_names, state_var_count, position,
                      "nom_next_state_var");
}

std::string b_automaton::nom_input(int position) {
  return checked_name(input_names, input_count, position, "nom_input");
}

std::string b_automaton::nom_output(int position) {
  return checked_name(output_names, output_count, position, "nom_output");
}

std::string b_automaton::nom_local(int position) {
  return checked_name(local_names, local_count, position, "nom_local");
}

// The list is a copy in table order, so changing it leaves the automaton unchanged.
std::list<std::string> b_automaton::outputs_list() {
  return std::list<std::string>(output_names.begin(), output_names.end());
}
