// Tseitin's encoding of AND gates and the few constraints the checks state
// over frames (see clauses.h).
#include "check/clauses.h"

namespace orvane_check {

clause_set::clause_set() {
  solver_.new_var();
  false_ = CMSat::Lit(0, false);
  solver_.add_clause({~false_});
}

CMSat::Lit clause_set::fresh() {
  solver_.new_var();
  return CMSat::Lit(solver_.nVars() - 1, false);
}

void clause_set::add(const std::vector<CMSat::Lit>& clause) {
  solver_.add_clause(clause);
}

void clause_set::define_and(CMSat::Lit out, CMSat::Lit a, CMSat::Lit b) {
  solver_.add_clause({~out, a});
  solver_.add_clause({~out, b});
  solver_.add_clause({out, ~a, ~b});
}

CMSat::Lit clause_set::implies_differ(CMSat::Lit a, CMSat::Lit b) {
  const CMSat::Lit differ = fresh();
  solver_.add_clause({~differ, a, b});
  solver_.add_clause({~differ, ~a, ~b});
  return differ;
}

bool clause_set::satisfiable() { return solver_.solve() == CMSat::l_True; }

void circuit_frame::encode(clause_set& clauses, const aiger_circuit& circuit) {
  of_variable_[0] = clauses.false_literal();
  for (unsigned input : circuit.inputs)
    if (of_variable_[input / 2] == CMSat::lit_Undef)
      of_variable_[input / 2] = clauses.fresh();
  for (const aiger_latch& latch : circuit.latches)
    if (of_variable_[latch.literal / 2] == CMSat::lit_Undef)
      of_variable_[latch.literal / 2] = clauses.fresh();
  for (const aiger_gate& gate : circuit.gates) {
    const CMSat::Lit out = clauses.fresh();
    clauses.define_and(out, literal(gate.rhs0), literal(gate.rhs1));
    of_variable_[gate.lhs / 2] = out;
  }
}

}  // namespace orvane_check
