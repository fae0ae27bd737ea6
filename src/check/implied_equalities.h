// implied_equalities: the inputs and latches that one literal of a circuit,
// when 1, makes equal or opposite, so that a query that assumes it may
// give them one variable.
//
// A witness's property usually states equalities of latches (a register of
// one circuit and its counterpart in the other). Their SAT query in the
// Step check then holds two copies of the same logic over variables the
// solver only learns to be equal; with the variables merged, the clauses'
// structural hashing merges the copies' gates too. Only equalities the
// literal states outright are taken: it is a conjunction (of AND gates,
// seen through) of two-literal clauses, and (a OR NOT b) with (NOT a OR b)
// says a = b.
#pragma once

#include "check/aiger.h"

#include <vector>

namespace orvane_check {

// Per variable of `circuit`, the literal it equals wherever `holds` is 1:
// for a variable merged with others, a literal of the one that stands for
// them all, an input or latch when one is among them, else the first gate
// in the circuit's order; the variable's own positive literal otherwise.
std::vector<unsigned> implied_equalities(const aiger_circuit& circuit,
                                         unsigned holds);

}  // namespace orvane_check
