// Bddexpression: one named Boolean equation of a forest.
//
// The left member `bdd_var` is the positive literal of the variable the
// equation defines; the right member `bdd_exp` is a function of the same
// manager. An equation built with a forest enters that forest's table by
// itself; one built without a forest is abstract (both handles empty) and
// registers nowhere. Fields are public: the automata and the BLIF reader read
// and tag them directly.
#pragma once

#include <ostream>
#include <set>
#include <string>

#include "bdd/vorbel.h"
#include "expressions/index_set.h"

class Bddexpressionwood;

class Bddexpression {
public:
  // With a forest: stored, dependances built, learnt by the forest, and the
  // late date of the defined variable set to `late`. Without a forest
  // (null): abstract, empty handles, nothing registered.
  Bddexpression(const std::string& name, Bddexpressionwood* wood,
                const bdd& bdd_var, const bdd& bdd_exp, long early, long late);
  Bddexpression(const std::string& name, Bddexpressionwood* wood,
                const bdd& bdd_var, const bdd& bdd_exp, long early, long late,
                int user_type);
  // As the first constructor, named after the variable of `bdd_var`.
  Bddexpression(Bddexpressionwood* wood, const bdd& bdd_var, const bdd& bdd_exp,
                long early, long late);
  // A detached copy in the same forest; not entered in the forest's table.
  Bddexpression(const Bddexpression& e);
  // A copy of e for the forest w, its handles carried into w's manager; not
  // entered in w's table.
  Bddexpression(Bddexpressionwood* w, Bddexpression& e);
  Bddexpression& operator=(const Bddexpression&) = delete;
  // Releases the equation's own members; the forest is not touched.
  ~Bddexpression();

  // dependances := support of bdd_exp (unless abstract).
  void internal_build_dependances();
  // Extends the forest's tables to its manager, then
  // internal_build_dependances.
  void build_normal_dependances();
  // dependances plus the index of the defined variable.
  std::set<long> set_of_index_used_variables() const;
  void setUserType(int type);
  long getLateDate() const;
  void setLateDate(long date);
  // Replaces the right member and rewires the forest, with a cycle check:
  // f must not close a combinational cycle through this equation.
  void setBddExp(const bdd& f);
  // The same without the cycle check, for forests whose cycles are looked
  // for afterwards.
  void replace_right_member(const bdd& f);
  // The common part of both: f replaces the right member, whose reads move
  // from the old one's to f's; returns the equation's variable index.
  long swap_right_member(const bdd& f);

  Bddexpressionwood* wood;  // not owned; null for a detached equation
  std::string name;
  bdd bdd_var;      // left member: positive literal
  int abstraction;  // 1: no right-member function, only exp_def
  std::string exp_def;
  bdd bdd_exp;            // right member; empty when abstract
  int weight;             // weight in the critical-path walks
  index_set dependances;  // indexes of the support of bdd_exp
  int early_date;
  int user_type;  // 1: kept by constants propagation
};

// One equation, no line end: "(address) <name> [type:t]" then its members.
std::ostream& operator<<(std::ostream& os, const Bddexpression& e);
