// class_blif_parser: the BLIF reader object, one per run, used for each file
// in turn: preparse(file name) collects the file's signals into a
// declaration, then parse(log, debug) reads the file's tokens through the
// scanner and builds its automaton. Constructing a reader makes it the
// current one (`pblif_parser`), through which the grammar and the scanner
// reach it. The reader releases nothing: declarations, initial values and
// automata stay with whoever takes them.
#ifndef ORVANE_BLIF_CLASS_BLIF_PARSER_H
#define ORVANE_BLIF_CLASS_BLIF_PARSER_H

#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "automata.h"
#include "blif_lexer.h"

class class_blif_parser {
public:
  class_blif_parser();

  // The pre-parse of the named file. On success: a new declaration, a new
  // initial_values array (one entry per register, 0 until its latch line is
  // read) and preparse_ok 1. On failure (file not readable, a name both input
  // and output, or both input and register, a register driven by two
  // latches): preparse_ok 0, the previous declaration kept. Returns
  // preparse_ok.
  int preparse(const std::string& file_name);
  // Reads the current file through `lexer`: 0 when the whole file was
  // accepted (`automaton` then holds its automaton), 1 after a syntax error,
  // 2 when the parser's stack is exhausted. Ends the process with exit code 1
  // when the pre-parse failed or a cover is malformed.
  int parse(std::ostream& log, int debug);

  // --- the grammar's actions
  // The start check: ends the process (exit code 1) when no pre-parse
  // produced the declaration this parse needs.
  void check_preparse();
  // The initial value of the next .latch line, whose latch output is
  // `register_name`, goes to that line's register: "0" and "1" as they are,
  // "2" (don't care) and "3" (unknown) as free_initial_value.
  void store_initial_value(const std::string& register_name,
                           const std::string& value);
  // A .names table with its rows becomes an equation of the forest.
  void convert_table(const std::list<std::string>& names,
                     const std::list<std::list<int>>& rows);
  // At .end: the automaton of the file, then preparse_ok 0.
  void build_automaton();
  // After a syntax error message: one line on standard error with the file,
  // the line and the unsupported construct that led to the error when the
  // scanner met one, else `found` or, when it is empty, the token there.
  void report_error_location(const std::string& found = "");
  // The same for a latch type or initial value the grammar rejects, found
  // on the line of the last name read.
  void report_latch_field_error(const std::string& field);

  int preparse_ok;
  int debug;
  std::ostream* log;
  blifFlexLexer* lexer;
  b_autom_dec* declaration;
  b_automaton* automaton;
  int* initial_values;
  // The latch outputs as written, register k's at position k, and how many
  // .latch lines the current parse has read.
  std::vector<std::string> register_names;
  int latch_lines_read;
  // The file of the last pre-parse, and the scanner's line count before the
  // first line of the current parse.
  std::string file_name;
  int lines_before_file;
  // The scanner's line count at the last name the grammar reduced.
  int last_name_line;

private:
  void write_error_location(int scanner_line, const std::string& found);
};

// The reader the grammar and the scanner work for.
extern class_blif_parser* pblif_parser;

// When debug is 1: writes "group[,alternative] --> message" and a line end
// to `stream` and flushes it (the alternative is shown unless it is 1).
void blif_debuger_law(int group, int alternative, const std::string& message,
                      int debug, std::ostream& stream);

#endif
