// Tseitin's encoding of AND gates and the few constraints the checks state
// over frames (see clauses.h).
#include "check/clauses.h"

#include <utility>

namespace orvane_check {

// Solver variable 0 is set aside as the constant: the unit clause forces it to 0, so false_ is
// always false and ~false_ always true.
clause_set::clause_set() {
  solver_.new_var();
  false_ = CMSat::Lit(0, false);
  solver_.add_clause({~false_});
}

// A new variable's index is nVars() - 1, and its positive literal is returned.
CMSat::Lit clause_set::fresh() {
  solver_.new_var();
  return CMSat::Lit(solver_.nVars() - 1, false);
}

void clause_set::add(const std::vector<CMSat::Lit>& clause) {
  solver_.add_clause(clause);
}

// Sorting makes the key independent of argument order, and the constants (toInt 0 and 1) always
// land in a. For example, and_of(x, ~x) gives false_, and and_of(~false_, y) gives y.
CMSat::Lit clause_set::and_of(CMSat::Lit a, CMSat::Lit b) {
  if (b < a) std::swap(a, b);
  if (a == false_ || a == ~b) return false_;
  if (a == ~false_ || a == b) return b;
  if (b == ~false_) return a;
  // The two literals are packed into one key, a in the high 32 bits: toInt 4 and 7 give (4 << 32)
  // | 7.
  const uint64_t key = uint64_t{a.toInt()} << 32 | b.toInt();
  const auto known = ands_.find(key);
  if (known != ands_.end()) return known->second;
  const CMSat::Lit out = fresh();
  // Tseitin: out implies a, out implies b, and a with b implies out.
  solver_.add_clause({~out, a});
  solver_.add_clause({~out, b});
  solver_.add_clause({out, ~a, ~b});
  ands_.emplace(key, out);
  return out;
}

// Only one direction is encoded. If differ is 1, the two clauses forbid a and b from being both 0
// or both 1. If differ is 0, nothing is constrained.
CMSat::Lit clause_set::implies_differ(CMSat::Lit a, CMSat::Lit b) {
  const CMSat::Lit differ = fresh();
  solver_.add_clause({~differ, a, b});
  solver_.add_clause({~differ, ~a, ~b});
  return differ;
}

// Only l_True counts as satisfiable; any other solver answer reads as no solution.
bool clause_set::satisfiable() { return solver_.solve() == CMSat::l_True; }

// Literals fixed earlier are kept. Each gate's operands must already have literals: the constant,
// an input, a latch or an earlier gate.
void circuit_frame::encode(clause_set& clauses, const aiger_circuit& circuit) {
  of_variable_[0] = clauses.false_literal();
  for (unsigned input : circuit.inputs)
    if (of_variable_[input / 2] == CMSat::lit_Undef)
      of_variable_[input / 2] = clauses.fresh();
  for (const aiger_latch& latch : circuit.latches)
    if (of_variable_[latch.literal / 2] == CMSat::lit_Undef)
      of_variable_[latch.literal / 2] = clauses.fresh();
  for (const aiger_gate& gate : circuit.gates) {
    of_variable_[gate.lhs / 2] =
        clauses.and_of(literal(gate.rhs0), literal(gate.rhs1));
  }
}

void circuit_frame::encode_merged(clause_set& clauses,
                                  const aiger_circuit& circuit,
                                  const std::vector<unsigned>& same) {
  of_variable_[0] = clauses.false_literal();
  // A variable is merged when its representative is another variable. For example, same[5] == 7
  // merges variable 5 into variable 3, negated, because 7 is odd.
  const auto merged = [&same](unsigned aiger_literal) {
    return same[aiger_literal / 2] / 2 != aiger_literal / 2;
  };
  const auto give_fresh = [&](unsigned aiger_literal) {
    if (!merged(aiger_literal) &&
        of_variable_[aiger_literal / 2] == CMSat::lit_Undef)
      of_variable_[aiger_literal / 2] = clauses.fresh();
  };
  for (unsigned input : circuit.inputs) give_fresh(input);
  for (const aiger_latch& latch : circuit.latches) give_fresh(latch.literal);
  // This pass runs after every unmerged input and latch has its literal, so the representative's
  // literal is set when it is read.
  for (unsigned input : circuit.inputs)
    if (merged(input)) of_variable_[input / 2] = literal(same[input / 2]);
  for (const aiger_latch& latch : circuit.latches)
    if (merged(latch.literal))
      of_variable_[latch.literal / 2] = literal(same[latch.literal / 2]);
  for (const aiger_gate& gate : circuit.gates) {
    const CMSat::Lit defined =
        clauses.and_of(literal(gate.rhs0), literal(gate.rhs1));
    if (!merged(gate.lhs)) {
      of_variable_[gate.lhs / 2] = defined;
      continue;
    }
    // The gate's own definition is tied to its representative by two clauses stating equivalence.
    // When structural hashing has already produced the same literal, no clause is needed.
    const CMSat::Lit stands = literal(same[gate.lhs / 2]);
    if (defined != stands) {
      clauses.add({~defined, stands});
      clauses.add({defined, ~stands});
    }
    of_variable_[gate.lhs / 2] = stands;
  }
}

}  // namespace orvane_check
