// The reader object: construction, the parse of one file, and the actions
// the grammar asks of it (start check, initial values, tables, automaton).
#include "class_blif_parser.h"

#include <cstdlib>
#include <iostream>

#include "blif_tokens.h"
#include "class_equation_blif.h"

class_blif_parser* pblif_parser = nullptr;

class_blif_parser::class_blif_parser()
    : preparse_ok(0),
      debug(0),
      log(nullptr),
      lexer(nullptr),
      declaration(nullptr),
      automaton(nullptr),
      initial_values(nullptr),
      latch_lines_read(0),
      lines_before_file(0),
      last_name_line(0)
{
  pblif_parser = this;
}

int class_blif_parser::parse(std::ostream& log, int debug)
{
  this->log = &log;
  this->debug = debug;
  if (lexer == nullptr) {
    std::cerr << "no scanner given to the BLIF reader" << std::endl;
    return 1;
  }
  lex_blif_newline_mode = 0;
  blif_first_unsupported_construct = unsupported_construct();
  lines_before_file = lexer->lineno() - 1;
  latch_lines_read = 0;
  pblif_parser = this;
  return blifparse();
}

void class_blif_parser::check_preparse()
{
  if (preparse_ok != 0) return;
  std::cerr << "preparsing of blif file failed ! aborting ..." << std::endl;
  std::exit(1);
}

void class_blif_parser::store_initial_value(const std::string& register_name,
                                            const std::string& value)
{
  // The k-th .latch line sets register k, whatever its variable is named.
  const int k = latch_lines_read++;
  if (k < static_cast<int>(register_names.size()) &&
      k < declaration->state_var_count && register_names[k] == register_name) {
    if (value == "0" || value == "1")
      initial_values[k] = value == "0" ? 0 : 1;
    else
      initial_values[k] = free_initial_value;
    return;
  }
  std::cerr << "latch output " << register_name
            << " is not a register: its initial value is dropped" << std::endl;
}

void class_blif_parser::convert_table(const std::list<std::string>& names,
                                      const std::list<std::list<int>>& rows)
{
  class_equation_blif equation;
  equation.add_vars(names);
  equation.add_pla(rows);
  equation.bddexpression_convert(declaration->wood_associee());
}

void class_blif_parser::build_automaton()
{
  vorbel_manager* manager = declaration->manager_associe();
  const bdd one = manager->Bdd_one();
  const bdd zero = manager->Bdd_zero();
  automaton = new b_automaton(declaration, initial_values, one, zero);
  std::cerr << "parsing terminated ..." << std::endl;
  preparse_ok = 0;
}
