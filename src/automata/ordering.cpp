// The ordering of an automaton's equations: their dates, from which the
// exploration takes the order of its splits, and the equations a
// combinational cycle shows.
#include "automata/b_automaton.h"

std::list<long> b_automaton::sort() {
  // exp_ids in ascending order visits the equations as exp(0), exp(1), ...
  for (const long index : wood->exp_ids) {
    Bddexpression* e = wood->Exp_table()[index];
    e->early_date = 0;
    e->setLateDate(0);
  }
  // The forest computes its dates only while it has no levels: without
  // this, a second sort would leave every date at 0.
  wood->nb_level = 0;
  max_date = static_cast<int32_t>(wood->compute_dates());
  return wood->loop_detection();
}
