// b_autom_dec: the declaration of one automaton's signals.
//
// Five name tables (registers, their next-state signals, inputs, outputs,
// locals) and a fresh manager with its forest, in which every name becomes a
// variable in the fixed layout of signal_layout.h (states, next states,
// inputs, outputs, locals), which is also the variable order and the
// forest's table index of each signal's equation. No equation is created:
// the caller fills the forest.
#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "automata/signal_layout.h"
#include "expressions/expressions.h"

class b_autom_dec {
public:
  // Lists form: every table keeps the order of its list (the observer).
  b_autom_dec(std::list<std::string>& state_names,
              std::list<std::string>& next_state_names,
              std::list<std::string>& input_names,
              std::list<std::string>& output_names,
              std::list<std::string>& local_names);
  // Sets form: registers and next-state signals in list order; inputs,
  // outputs and locals in ascending byte order (the BLIF reader).
  b_autom_dec(std::list<std::string>& state_names,
              std::list<std::string>& next_state_names,
              std::set<std::string>& input_names,
              std::set<std::string>& output_names,
              std::set<std::string>& local_names);
  // The declaration owns its forest and manager until the automaton built
  // from it takes them over (hand_over_forest); then the forest outlives
  // the declaration, with the automaton.
  b_autom_dec(const b_autom_dec&) = delete;
  b_autom_dec& operator=(const b_autom_dec&) = delete;
  ~b_autom_dec();
  // Gives up the ownership of the forest; true when this declaration held it.
  bool hand_over_forest();

  vorbel_manager* manager_associe();
  Bddexpressionwood* wood_associee();
  // The variable index of the named variable, -1 when there is none.
  long ident_associe(std::string& name);
  // Where each signal sits among the variables.
  signal_layout layout() const {
    return {state_var_count, input_count, output_count, local_count};
  }

  std::vector<std::string> state_var_names;
  std::vector<std::string> next_state_var_names;
  std::vector<std::string> input_names;
  std::vector<std::string> output_names;
  std::vector<std::string> local_names;
  int32_t state_var_count;
  int32_t input_count;
  int32_t output_count;
  int32_t local_count;
  Bddexpressionwood* wood;

private:
  bool owns_wood_ = true;

  // Counts taken from the tables, then the manager, the forest and one
  // variable per name in the layout order.
  void create_variables();
};
