// FSM_context: one execution path of an automaton kept symbolically, the
// record the always-true check queues for every state it reaches and prints
// for every violating transition.
//
// A path starts with one state (add_state); each step then adds the input
// condition taken, the output values produced and the state reached
// (add_trans). States are cubes over the state variables, outputs cubes over
// the output variables, all functions of one manager.
#pragma once

#include "bdd/vorbel.h"

#include <list>
#include <ostream>

class FSM_context {
public:
  FSM_context() = default;

  void define_manager(vorbel_manager* m) { manager = m; }
  void add_state(const bdd& s);
  void add_trans(const bdd& input, const bdd& output, const bdd& next_state);

  // The state the path ends in; the path must hold at least one state.
  bdd last_state() const;

  // One line per step: "- " input "  ---> " outputs " ::", the outputs
  // left out when they are the constant 0; with_states != 0 adds the
  // initial state line and each step's new state.
  std::ostream& print(std::ostream& os, int with_states) const;

  std::list<bdd> states;
  std::list<bdd> inputs;
  std::list<bdd> outputs;
  vorbel_manager* manager = nullptr;  // not owned
};
