// The expression forest: named Boolean equations over one BDD manager.
//
// A Bddexpression defines one variable of a vorbel_manager (its left member,
// a positive literal) by a function of other variables (its right member).
// A Bddexpressionwood holds the equations of one automaton indexed by the
// variable they define, with for every variable the equations that read it.
//
// The folder, by concern:
//   Bddexpression.h      the equation
//   Bddexpressionwood.h  the forest
//   expression.cpp       equation construction, copies, dependances, dates
//   set_bdd_exp.cpp      replacing a right member and rewiring the forest
//   wood.cpp             forest construction, table growth, learning
//   wood_copy.cpp        copying a forest, with or without its manager
//   dates.cpp            early and late dates
//   orderings.cpp        sorts by date and cycle detection
//   critical_paths.cpp   critical-path walks, memoised where no cycle is in
//   reach substitution.cpp     substitution of an equation into its readers
//   simplification.cpp   constants propagation and reduction by an assumption
//   printing.cpp         text forms of an equation, a forest, its statistics
//   set_form.cpp         text form of an ordered set of indexes
//   index_set.h          the ascending arrays of an equation's reads and of a
//                        variable's readers
//   forest_checks.h      small checks shared by these sources (internal)
//   forest_capacity.h    the most variables a forest holds, and its error
//
// Dates: the early date of an equation is the length of the longest chain of
// equations leading to it (free variables count 0); the late date of a
// variable is the length of the longest chain of readers above it (0 for a
// root). nb_level is 1 + the greatest date; dates beyond the number of
// variables mark a combinational cycle.
//
// Diagnostics go to standard error. A forest past its capacity throws
// forest_capacity_exceeded (forest_capacity.h); a rewiring that closes a
// cycle through setBddExp is asserted against.
#pragma once

#include "expressions/Bddexpression.h"
#include "expressions/Bddexpressionwood.h"
#include "expressions/forest_capacity.h"
