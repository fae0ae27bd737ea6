// Bddexpressionwood: the forest of one automaton's equations.
//
// Equations are indexed by the variable index of their left member. For
// every variable the forest keeps the set of equations that read it (`users`)
// and its late date; equations carry their early date. The tables are as
// long as the manager's variables (grown by doubling). The forest owns its
// equations, and its manager unless `common_bdd_manager` is 1.
//
// Every walk over `exp_ids`, `dependances` and `users` goes in ascending
// index order.
#pragma once

#include <list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bdd/vorbel.h"
#include "expressions/index_set.h"

class Bddexpression;

class Bddexpressionwood {
public:
  // --- construction and tables (wood.cpp, wood_copy.cpp)
  explicit Bddexpressionwood(vorbel_manager* m);
  // The forest copy: its own equations; its own manager copy unless
  // src->common_bdd_manager is 1, in which case src's manager is shared.
  explicit Bddexpressionwood(Bddexpressionwood* src);
  Bddexpressionwood(const Bddexpressionwood&) = delete;
  Bddexpressionwood& operator=(const Bddexpressionwood&) = delete;
  ~Bddexpressionwood();

  // Enters e in the table at the index of its left member (replacing any
  // previous equation there) and records its reads in `users`.
  void learn_expression(Bddexpression* e);
  // Extends the tables to the manager's current var_count.
  void update_bdd_vars();
  // A new last variable of the manager, tables extended; its positive literal.
  bdd New_var_last(const std::string& name);
  int exp_number() const;
  int Nb_bdd_vars() const;
  Bddexpression** Exp_table();
  // The k-th equation (from 0) by increasing variable index; null with a
  // message when k >= exp_number().
  Bddexpression* exp(int k);
  // Rebuilds every equation's dependances and every users set.
  void internal_global_build_dependances();

  // --- dates and orderings (dates.cpp, orderings.cpp)
  // Computes early and late dates once per forest; returns nb_level.
  long compute_dates();
  void early_propagation(long index, long depth);
  void late_propagation(long index, long depth);
  std::list<long> earliest_sort() const;
  std::list<long> latest_sort() const;
  // Equations on, or fed by, a combinational cycle.
  std::list<long> loop_detection();

  // --- critical paths and substitution (critical_paths.cpp, substitution.cpp)
  long down_critical_path(long index, long depth, long w);
  long up_critical_path(long index, long depth, long w);
  // Substitutes equation b into its readers; b keeps its equation.
  void useless_local(long b);

  // --- simplification (simplification.cpp)
  void constants_propagation(std::list<int>& kept);
  void reduce_expressions(const bdd& c, std::list<int>& kept);
  bdd reduce_proposition_by_assertion();

  // --- printing (printing.cpp)
  std::ostream& stat(std::ostream& os) const;

  int common_bdd_manager;  // 1: manager shared with the copies
  vorbel_manager* manager;
  std::set<long> exp_ids;                 // indexes that have an equation
  int nb_bdd_vars;                        // meaningful entries of the tables
  int length;                             // allocated entries: a power of two
  std::vector<Bddexpression*> exp_table;  // owned equations, or null
  std::vector<index_set> users;           // readers of each variable
  std::vector<int> late_dates;
  int nb_level;  // 1 + greatest date; 0 before compute_dates
};

// The statistics, then one line per variable.
std::ostream& operator<<(std::ostream& os, const Bddexpressionwood& w);

// The set form: "{" members ascending, separated by "," "}"; "{}" when empty.
std::ostream& operator<<(std::ostream& os, const std::set<long>& s);
