// Next-state evaluation: the successor cases of a state of an automaton.
//
// Starting from the automaton's equations restricted by the state, a case is
// split on one implicant of its first non-constant equation (by late date)
// until every equation is a constant; each final case gives an input
// condition, a next state and output values. The automaton's own equations
// are never changed; only its manager gains nodes.
#pragma once

#include <memory>
#include <vector>

#include "automata/b_automaton.h"
#include "explore/successor_cases.h"

struct evaluation_workspace;

// The evaluation of one automaton, state after state: its working equations
// and the cubes met so far serve every call while the automaton's forest is
// unchanged.
class next_state_evaluation {
public:
  explicit next_state_evaluation(b_automaton& automaton);
  ~next_state_evaluation();
  next_state_evaluation(const next_state_evaluation&) = delete;
  next_state_evaluation& operator=(const next_state_evaluation&) = delete;

  // The successor cases of the states `S`, their conditions built only
  // when asked for, and their "no possible evaluation" lines kept in
  // `cases` instead of written. With a filter, a case whose next state and
  // outputs the filter finds of no interest is left out, and so are the
  // cases of a split whose next state and outputs are already constants:
  // all of them when the filter finds them of no interest, all but the
  // first in case order when it wants only the first (found by the
  // shallowest split, without building the others), all but one standing
  // for the whole split when any one will do. Cases with "no possible
  // evaluation" lines are always kept.
  // A state may have more cases than a whole exploration may afford: with
  // `most_steps` (0: no bound), false, and no case, once the walk has
  // taken more diagram steps (bdd_steps) than that, or once the managers
  // hold more than `most_nodes` nodes (bdd_nodes_held; 0: no bound). Polls
  // for an interruption, and checks the bounds, at every half of a split.
  bool successors(const bdd& S, successor_cases& cases,
                  const case_filter& filter = {}, long most_steps = 0,
                  long most_nodes = 0);

private:
  b_automaton& automaton_;
  std::unique_ptr<evaluation_workspace> workspace_;
};

// The successor cases of the states `S`: case c has input condition
// conds[c], next state nexts[c] and output values outs[c]; returns the
// number of cases. The three arrays grow as evaluation needs: a state may
// have any number of cases, and nothing is written past their size. The
// "no possible evaluation" lines go to standard error.
int evaluation_etats_suivants(b_automaton& automaton, bdd& S,
                              std::vector<bdd>& conds, std::vector<bdd>& nexts,
                              std::vector<bdd>& outs);
