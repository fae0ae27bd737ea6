// b_automaton: a symbolic synchronous automaton.
//
// The record holds the five name tables and counts of the declaration's
// layout (signal_layout.h), the forest of the automaton's equations with
// its manager, the initial register values and two carried functions,
// `assertion` and `invariant`, which the equivalence check never reads.
// It is built from a filled declaration (the BLIF reader, the observer) or
// by composing automata; it is read by the exploration of its states
// (src/explore/, where next-state evaluation lives). It owns its forest and
// manager: taken over from the declaration it came from, or made by the
// composition.
//
// Where its operations live:
//   b_automaton_record.cpp        name and count accessors
//   b_automaton_from_declaration.cpp  the constructor from a declaration, the
//                                 marking of kept equations, the initial state
//   bdd_isomorphe.cpp             carrying a function into another manager
//   composition.cpp               the constructor from parts and connectors
//   ordering.cpp                  sort(), the dates of the equations
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "automata/b_autom_dec.h"
#include "automata/b_automaton_connector.h"
#include "expressions/expressions.h"

class b_automaton {
public:
  // Takes over the declaration's name tables and forest; copies the first S
  // entries of `initial_values` (the caller keeps the array); stores the two
  // carried functions; marks the next-state and output equations.
  b_automaton(b_autom_dec* declaration, int* initial_values,
              const bdd& assertion, const bdd& invariant);
  // The synchronous product of n parts named `names`, wired by m connectors,
  // in a new manager. Parts, names and connectors are only read.
  b_automaton(int n, b_automaton** parts, std::string* names, int m,
              b_automaton_connector* connectors);
  b_automaton(const b_automaton&) = delete;
  b_automaton& operator=(const b_automaton&) = delete;
  // Releases the forest and its manager, when it holds them.
  ~b_automaton();
  // The same at once, keeping the names, the counts and the initial values:
  // for the parts of a product once it is built, whose functions nothing
  // reads any more. manager_associe() and wood_associee() give nothing
  // after it.
  void release_forest();

  vorbel_manager* manager_associe();
  Bddexpressionwood* wood_associee();
  int nb_outputs();
  // Where each signal sits among the variables (signal_layout.h).
  signal_layout layout() const {
    return {state_var_count, input_count, output_count, local_count};
  }
  // A copy of the name at `position`; "?" and a message on standard error
  // when the position is outside the table.
  std::string nom_state_var(int position);
  std::string nom_next_state_var(int position);
  std::string nom_input(int position);
  std::string nom_output(int position);
  std::string nom_local(int position);
  // The output names in table order.
  std::list<std::string> outputs_list();
  // Initial value of register k; 2 (unknown) with a warning when k is out of
  // range.
  int valeur_initiale_state_var(int k);

  // Gives user type 1 to the equations of the next-state signals and of the
  // outputs: the equations simplification must keep.
  void keep_outputs_registers_equations();
  // The initial state: the cube over the state variables of their initial
  // values (1 gives the positive literal, any other value the negative one).
  bdd bdd_etat_init();
  // f rewritten into manager `target`, variable index v of this automaton
  // becoming variable index map[v] of the target.
  bdd bdd_isomorphe(vorbel_manager* target, const bdd& f, int* map);

  // Resets and computes the dates of the equations, stores the number of
  // levels in max_date; returns the equations on or below a combinational
  // cycle.
  std::list<long> sort();

  std::vector<std::string> state_var_names;
  std::vector<std::string> next_state_var_names;
  std::vector<std::string> input_names;
  std::vector<std::string> output_names;
  std::vector<std::string> local_names;
  int32_t state_var_count;
  int32_t input_count;
  int32_t output_count;
  int32_t local_count;
  int32_t max_date;
  Bddexpressionwood* wood;
  // At least S entries; entry k is register k's initial value (1 true, 0
  // false). Entries beyond S carry no meaning.
  std::vector<int32_t> initial_values;
  bdd assertion;
  bdd invariant;

private:
  bool owns_wood_ = true;
};
