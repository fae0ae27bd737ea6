// Names that a composed automaton gives to more than one of its signals.
//
// A composition keeps every signal's own variable even when two product
// signals share a name (the later one's variable takes an internal name), so
// such a product is well formed, but its names no longer say which signal is
// meant: the equivalence run refuses it.
#pragma once

#include "automata/b_automaton.h"

#include <list>
#include <string>

// Every name held by two or more of the automaton's signals, once, in the
// order of its first repetition in the layout (registers, next-state
// signals, inputs, outputs, locals).
std::list<std::string> repeated_signal_names(const b_automaton& automaton);
