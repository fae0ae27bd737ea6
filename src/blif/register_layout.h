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
#ifndef ORVANE_BLIF_REGISTER_LAYOUT_H
#define ORVANE_BLIF_REGISTER_LAYOUT_H

#include <list>
#include <set>
#include <string>
#include <vector>

#include "automata.h"

// An equation `defined` := `source`, both variable names of the declaration.
struct copy_equation {
  std::string defined;
  std::string source;
};

struct register_layout {
  std::list<std::string> state_names;       // register k's variable name
  std::list<std::string> next_state_names;  // its next-state variable name
  std::vector<copy_equation> copies;
};

// `latch_outputs` and `latch_inputs` in .latch line order.
register_layout lay_out_registers(const std::list<std::string>& latch_outputs,
                                  const std::list<std::string>& latch_inputs,
                                  const std::set<std::string>& inputs,
                                  const std::set<std::string>& outputs);

// Enters the copy equations in the declaration's forest.
void add_copy_equations(b_autom_dec& declaration,
                        const std::vector<copy_equation>& copies);

#endif
