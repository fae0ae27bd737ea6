// Circuits as clauses for CryptoMiniSat: Tseitin's encoding, three clauses
// per AND gate (after structural hashing), one copy of a circuit's logic per
// time frame. A frame gives every variable of the circuit a solver literal; the
// caller may fix some inputs and latches beforehand (to the literals of another
// frame or of another circuit), the others become free.
#pragma once

#include "check/aiger.h"

#include <cryptominisat5/cryptominisat.h>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvane_check {

class clause_set {
public:
  clause_set();

  CMSat::Lit fresh();
  CMSat::Lit false_literal() const { return false_; }
  void add(const std::vector<CMSat::Lit>& clause);
  // A literal equivalent to a ∧ b. Constants and equal or opposite inputs
  // fold, and one pair of inputs gets one output however often it is asked
  // for, so that copies of the same logic (a witness that repeats its
  // model, two frames of one circuit) share their literals.
  CMSat::Lit and_of(CMSat::Lit a, CMSat::Lit b);
  // A literal that implies a ≠ b; a clause over such literals says that
  // some pair differs.
  CMSat::Lit implies_differ(CMSat::Lit a, CMSat::Lit b);
  // True when the clauses have a solution.
  bool satisfiable();

private:
  CMSat::SATSolver solver_;
  CMSat::Lit false_;
  std::unordered_map<uint64_t, CMSat::Lit> ands_;
};

class circuit_frame {
public:
  explicit circuit_frame(const aiger_circuit& circuit)
      : of_variable_(size_t{circuit.max_variable} + 1, CMSat::lit_Undef) {}

  // The solver literal of an AIGER literal of the circuit.
  CMSat::Lit literal(unsigned aiger_literal) const {
    const CMSat::Lit variable = of_variable_[aiger_literal / 2];
    return aiger_literal % 2 != 0 ? ~variable : variable;
  }
  // Fixes an input or latch variable before encode().
  void fix(unsigned aiger_literal, CMSat::Lit value) {
    of_variable_[aiger_literal / 2] = aiger_literal % 2 != 0 ? ~value : value;
  }
  // Gives the unfixed inputs and latches fresh literals and defines the
  // gates.
  void encode(clause_set& clauses, const aiger_circuit& circuit);
  // The same where every variable v equals the literal same[v]
  // (implied_equalities.h): a variable merged into another takes its
  // literal, so that gates over merged variables are one; a gate keeps its
  // definition, stated equal to the literal it takes.
  void encode_merged(clause_set& clauses, const aiger_circuit& circuit,
                     const std::vector<unsigned>& same);

private:
  std::vector<CMSat::Lit> of_variable_;
};

}  // namespace orvane_check
