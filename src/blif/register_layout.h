// The names under which a file's registers and next-state signals enter the
// declaration, when a signal is of two kinds.
//
// Each signal must be one variable of the layout. A register whose name is
// also an output becomes the variable "<name>#reg<k>", and the output keeps
// the name, defined by a copy of the register. A next-state signal whose name
// is also an input, a register, an output or the latch input of an earlier
// latch becomes "<name>#next<k>", defined by a copy of the named signal (of
// the register's own variable when it names a register). No BLIF name holds
// '#', so these names never meet a user's; input and output names stay the
// user's.
//
// When every value is checked, a register without an initial value starts
// with the value of an input, "<name>#init", read at the first step only:
// the register's variable is "<name>#reg<k>", starting at 0, and the signal
// <name> (a local, or the output) is "#start ? <name>#init :
// <name>#reg<k>", where the register "#start" is 1 at the first step only.
// Inputs pair by name, so two files' registers of one name start alike and
// others start apart.
#pragma once

#include <list>
#include <set>
#include <string>
#include <vector>

#include "automata/automata.h"

// An equation `defined` := `source`, both variable names of the declaration.
struct copy_equation {
  std::string defined;
  std::string source;
};

// An equation `defined` := `start` ? `initial` : `source`.
struct start_choice {
  std::string defined;
  std::string initial;
  std::string source;
};

extern const char* const start_register_name;       // "#start"
extern const char* const start_register_next_name;  // "#start#next"

struct register_layout {
  std::list<std::string> state_names;       // register k's variable name
  std::list<std::string> next_state_names;  // its next-state variable name
  std::vector<copy_equation> copies;
  std::vector<start_choice> choices;     // one per register without value
  std::set<std::string> initial_inputs;  // their "<name>#init" inputs
  std::set<std::string> chosen_locals;   // the choices that are no output
};

// `latch_outputs`, `latch_inputs` and `without_value` (true for a register
// that starts with an input's value; empty when none does) in .latch line
// order. With registers that start with an input's value, "#start" is the
// last register.
register_layout lay_out_registers(const std::list<std::string>& latch_outputs,
                                  const std::list<std::string>& latch_inputs,
                                  const std::set<std::string>& inputs,
                                  const std::set<std::string>& outputs,
                                  const std::vector<bool>& without_value = {});

// Enters the copy and start equations in the declaration's forest.
void add_copy_equations(b_autom_dec& declaration,
                        const register_layout& layout);
