// b_automaton: a symbolic synchronous automaton.
//
// The record holds the five name tables and counts of the declaration's
// layout (see b_autom_dec.h), the forest of the automaton's equations with
// its manager, the initial register values and two carried functions,
// `assertion` and `invariant`, which the equivalence check never reads.
// It is built from a filled declaration (the BLIF reader, the observer) or
// by composing automata; it is read by next-state evaluation and the
// property check. Like every object of a run it lives until the process
// ends: it shares its forest and manager with the declaration it came from.
//
// Where its operations live:
//   b_automaton_record.cpp        name and count accessors
//   b_automaton_from_declaration.cpp  the constructor from a declaration, the
//                                 marking of kept equations, the initial state
//   bdd_isomorphe.cpp             carrying a function into another manager
//   composition.cpp               the constructor from parts and connectors
//   evaluation.cpp                sort() and evaluation_etats_suivants()
//   case_split_forest.cpp         evaluation's working equations, simplified
//                                 in place and undone along a trail
//   literal_cubes.cpp             next-state and output cubes, memoised
//   successor_cases.cpp           the cases found, conditions on demand
#ifndef ORVANE_AUTOMATA_B_AUTOMATON_H
#define ORVANE_AUTOMATA_B_AUTOMATON_H

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "b_autom_dec.h"
#include "b_automaton_connector.h"
#include "expressions.h"

#include "successor_cases.h"

struct evaluation_workspace;

class b_automaton {
public:
  // Takes over the declaration's name tables and forest; copies the first S
  // entries of `initial_values` (the caller keeps the array); stores the two
  // carried functions; marks the next-state and output equations.
  b_automaton(b_autom_dec* declaration, int* initial_values, bdd assertion,
              bdd invariant);
  // The synchronous product of n parts named `names`, wired by m connectors,
  // in a new manager. Parts, names and connectors are only read.
  b_automaton(int n, b_automaton** parts, std::string* names, int m,
              b_automaton_connector* connectors);
  b_automaton(const b_automaton&) = delete;
  b_automaton& operator=(const b_automaton&) = delete;

  vorbel_manager* manager_associe();
  Bddexpressionwood* wood_associee();
  int nb_outputs();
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
  bdd bdd_isomorphe(vorbel_manager* target, bdd f, int* map);

  // Resets and computes the dates of the equations, stores the number of
  // levels in max_date; returns the equations on or below a combinational
  // cycle.
  std::list<long> sort();
  // The successor cases of the states `S`: case c has input condition
  // conds[c], next state nexts[c] and output values outs[c]; returns the
  // number of cases. The three arrays grow as evaluation needs: a state may
  // have any number of cases, and nothing is written past their size.
  int evaluation_etats_suivants(bdd& S, std::vector<bdd>& conds,
                                std::vector<bdd>& nexts,
                                std::vector<bdd>& outs);
  // The same cases, their conditions built only when asked for, and their
  // "no possible evaluation" lines kept in `cases` instead of written. With
  // a filter, a case whose next state and outputs the filter finds of no
  // interest is left out, and so are the cases of a split whose next state
  // and outputs are already constants: all of them when the filter finds
  // them of no interest, all but the first in case order when it wants only
  // the first (found by the shallowest split, without building the others),
  // all but one standing for the whole split when any one will do. Cases
  // with "no possible evaluation" lines are always kept.
  void successors(const bdd& S, successor_cases& cases, const case_filter& filter = {});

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
  // What evaluation keeps from one call to the next while the forest is
  // unchanged.
  std::shared_ptr<evaluation_workspace> evaluation;
};

#endif
