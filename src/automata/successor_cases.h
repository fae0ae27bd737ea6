// The successor cases of one state, as next-state evaluation finds them.
//
// Case c leads to the state nexts[c] with the output values outs[c] under an
// input condition. Conditions are kept as the tree of splits that produced
// the cases (each split node adds one cube to its parent's condition) and
// are built only when asked for: a search reads the condition of the few
// cases that reach a new state or break a property, out of many.
#ifndef ORVANE_AUTOMATA_SUCCESSOR_CASES_H
#define ORVANE_AUTOMATA_SUCCESSOR_CASES_H

#include <string>
#include <vector>

#include "vorbel.h"

class successor_cases {
public:
    int count() const { return static_cast<int>(nexts.size()); }
    // No case and no split, the room kept for the next state's.
    void clear();
    // The input condition of case c: the conjunction of the cubes from the
    // root of the tree of splits down to the case.
    bdd condition(vorbel_manager* manager, int c) const;

    // One node of the tree of splits; node 0 is the root, of condition one.
    struct split_node {
        int parent;
        bdd cube;
    };
    std::vector<split_node> splits;
    std::vector<int> case_node;  // per case, its node in `splits`
    std::vector<bdd> nexts;
    std::vector<bdd> outs;
};

#endif
