// Symbolic automata: declarations, records, composition and ordering.
//
// A synchronous automaton has registers (state variables), their next-state
// signals, inputs, outputs and locals, each a variable of one BDD manager in
// a fixed layout (signal_layout.h). Every computed signal is defined by an
// equation of the automaton's expression forest.
//
//   signal_layout.h          the variable index of each signal
//   b_autom_dec.h            the declaration: names, manager and forest
//   b_automaton.h            the record, built from a declaration or by
//                            composition, its accessors, initial state,
//                            transfer into another manager and the ordering
//                            of its equations
//   b_automaton_connector.h  a wire of a composition
//   concrete_trace.h         a run with concrete values: the one form of a
//                            counterexample
//   concrete_simulation.h    the equations evaluated with concrete values,
//                            step by step
//   equivalence_observer.h   the observer of two automata's outputs and the
//                            product of both with it
//   name_clashes.h           names a product gives to more than one signal
//
// Diagnostics go to standard error; a declaration's register and next-state
// tables are of one length (asserted).
#pragma once

#include "automata/b_autom_dec.h"
#include "automata/b_automaton.h"
#include "automata/b_automaton_connector.h"
#include "automata/concrete_simulation.h"
#include "automata/concrete_trace.h"
#include "automata/equivalence_observer.h"
#include "automata/name_clashes.h"
#include "automata/signal_layout.h"
