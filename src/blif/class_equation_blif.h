// class_equation_blif: one .names table on its way to an equation.
//
// The grammar gives it the table's names (the inputs, then the defined
// signal last) and its cover rows (0, 1, or 2 for '-'), then asks for the
// equation: the OR of the rows' products for an ON-set cover, its complement
// for an OFF-set cover (output column 0), the constant 0 without rows. A row
// shorter than the table lacks don't-cares only. A row longer than the table,
// or a cover mixing OFF-set and ON-set rows, is not BLIF: the conversion
// writes "error in blif definition about <name> variable" on standard error
// and gives no equation.
#pragma once

#include <list>
#include <string>

#include "expressions/expressions.h"

class class_equation_blif {
public:
  class_equation_blif() = default;
  class_equation_blif(const class_equation_blif&) = default;
  class_equation_blif& operator=(const class_equation_blif&) = default;

  void add_vars(const std::list<std::string>& names);
  void add_pla(const std::list<std::list<int>>& rows);
  std::list<std::string>& my_vars();
  // The equation of the defined signal, entered in `wood`, which owns it;
  // null, after the message, for a cover that is not BLIF.
  Bddexpression* bddexpression_convert(Bddexpressionwood* wood);
  // The same for a table given by its names and rows, which are not copied.
  static Bddexpression* convert(Bddexpressionwood* wood,
                                const std::list<std::string>& names,
                                const std::list<std::list<int>>& rows);

private:
  std::list<std::string> names;
  std::list<std::list<int>> rows;
};
