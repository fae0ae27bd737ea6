// The reader object: construction, the parse of one file, and the actions
// the grammar asks of it (start check, initial values, tables, automaton).
#include "blif/class_blif_parser.h"

#include <iterator>
#include <memory>
#include <utility>

#include "blif/blif_tokens.h"
#include "blif/class_equation_blif.h"

// The current reader, which the grammar's hooks and the scanner dereference; the constructor and
// each parse set it, and the destructor clears it.
class_blif_parser* pblif_parser = nullptr;

class_blif_parser::class_blif_parser()
    : preparse_ok(0),
      debug(0),
      log(nullptr),
      lexer(nullptr),
      latch_lines_read(0),
      lines_before_file(0),
      last_name_line(0),
      refused(false) {
  pblif_parser = this;
}

class_blif_parser::~class_blif_parser() {
  // Cleared only while it still points here, so destroying an older reader leaves a newer current
  // one in place.
  if (pblif_parser == this) pblif_parser = nullptr;
}

std::unique_ptr<b_automaton> class_blif_parser::take_automaton() {
  return std::move(automaton);
}

int class_blif_parser::parse(std::ostream& log, int debug) {
  this->log = &log;
  this->debug = debug;
  if (lexer == nullptr) {
    report(diagnostic::kind::error, 0, "no scanner given to the BLIF reader");
    return 1;
  }
  // The scanner restarts on the pre-parse's text; clear() drops the end-of-input flags left by the
  // previous parse of the same stream.
  text_stream.str(text);
  text_stream.clear();
  lexer->yyrestart(&text_stream);
  lex_blif_newline_mode = 0;
  blif_first_unsupported_construct = unsupported_construct();
  lines_before_file = lexer->lineno() - 1;
  latch_lines_read = 0;
  row_lines.clear();
  table_lines.clear();
  first_reads.clear();
  refused = false;
  // Set again because another reader may have been constructed since this one.
  pblif_parser = this;
  const int status = blifparse();
  // A refusal outranks the grammar's result: a file the grammar accepts but whose table drives an
  // input returns blif_refused (3).
  return refused ? blif_refused : status;
}

bool class_blif_parser::check_preparse() {
  if (preparse_ok != 0) return true;
  report(diagnostic::kind::error, 0,
         "preparsing of blif file failed ! aborting ...");
  refused = true;
  return false;
}

void class_blif_parser::store_initial_value(const std::string& register_name,
                                            const std::string& value) {
  // The k-th .latch line sets register k, whatever its variable is named.
  const int k = latch_lines_read++;
  // The counter advances even on a mismatch, so each later .latch line keeps its own position k.
  if (k < static_cast<int>(register_names.size()) &&
      k < static_cast<int>(initial_values.size()) &&
      register_names[k] == register_name) {
    if (value == "0" || value == "1")
      initial_values[k] = value == "0" ? 0 : 1;
    else
      // At 0, or at 0 and chosen at the first step by its "#init" input
      // under free open values.
      initial_values[k] = 0;
    return;
  }
  report(diagnostic::kind::error, 0,
         "latch output " + register_name +
             " is not a register: its initial value is dropped");
}

bool class_blif_parser::convert_table(const std::list<std::string>& names,
                                      const std::list<std::list<int>>& rows) {
  // Taken before the checks, as the line of the last name reduced, which is the defined signal.
  const int header_line = last_name_line;
  if (!check_table_target(names.back())) return false;
  warn_on_rows(names, rows);
  row_lines.clear();
  // Every name but the last is read by the table; the last is the signal it drives.
  for (auto name = names.begin(); std::next(name) != names.end(); ++name)
    note_read(*name, header_line);
  if (class_equation_blif::convert(declaration->wood_associee(), names, rows) ==
      nullptr) {
    report(diagnostic::kind::error, 0,
           "error in blif definition about " + names.back() + " variable");
    return refuse(header_line,
                  "the table of " + names.back() +
                      " is not a BLIF cover (a row longer than its names,"
                      " or rows with output 0 and 1 mixed)");
  }
  return true;
}

void class_blif_parser::build_automaton() {
  vorbel_manager* manager = declaration->manager_associe();
  const std::vector<std::string> undriven = undriven_signals();
  for (const std::string& name : undriven) {
    // The pre-parse made them inputs under free open values.
    if (free_undriven.count(name) != 0) continue;
    // An undriven signal gets the constant 0 as its equation.
    new Bddexpression(name, declaration->wood_associee(),
                      manager->Bdd_var_by_name(name), manager->Bdd_zero(), 0,
                      0);
  }
  warn_on_open_values(undriven);
  const bdd one = manager->Bdd_one();
  const bdd zero = manager->Bdd_zero();
  automaton = std::make_unique<b_automaton>(declaration.get(),
                                            initial_values.data(), one, zero);
  report(diagnostic::kind::note, 0, "parsing terminated ...");
  // Reset so that a second parse without a fresh pre-parse fails check_preparse.
  preparse_ok = 0;
}
