// The equivalence observer: equivalence of two automata as a safety property
// of one product.
//
// The observer is a combinational automaton whose inputs are copies of the
// outputs the two automata have in common (paired by name, in the first
// automaton's output order) and whose single output "equiv" is 1 exactly
// when every pair agrees. Composed with the two automata as "autom1",
// "autom2" and "observer", every observer input driven by its output, it
// gives a product in which "equiv" is always 1 exactly when no reachable
// transition tells the automata apart.
#pragma once

#include "automata/b_automaton.h"

#include <list>
#include <string>

// The observer of the outputs outputs1 (first automaton) and outputs2
// (second). Hands back through the out-parameters a new array of
// outputs1.size() + outputs2.size() connectors, of which the first
// *nb_connectors are used: for the p-th pair, connector 2p feeds output i of
// the first automaton into observer input 2p, connector 2p + 1 the matching
// output of the second automaton into observer input 2p + 1.
b_automaton* equiv_observer(std::list<std::string>& outputs1,
                            std::list<std::string>& outputs2,
                            int* nb_connectors,
                            b_automaton_connector** connectors);

// The product of a1, a2 and their observer; null when either is null.
b_automaton* observateur_equivalence(b_automaton* a1, b_automaton* a2);
