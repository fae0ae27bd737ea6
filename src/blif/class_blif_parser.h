// class_blif_parser: the BLIF reader object, one per run, used for each file
// in turn: preparse(file name) collects the file's signals into a
// declaration, then parse(log, debug) reads the file's tokens through the
// scanner and builds its automaton. Constructing a reader makes it the
// current one (`pblif_parser`), through which the grammar and the scanner
// reach it. The reader owns what it builds: the declaration and initial
// values of its last pre-parse, and the automaton of its last accepted
// parse until the caller takes it (take_automaton); what is not taken goes
// when something newer replaces it, or with the reader.
#pragma once

#include <istream>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "automata/automata.h"
#include "blif/blif_lexer.h"
#include "run/messages.h"

// What parse returns. A refused file is one whose reading stopped on a
// construct that would make the circuit checked differ from the circuit
// written, or that is not BLIF; its message, naming the file and the line,
// is already on standard error.
enum blif_parse_status {
  blif_accepted = 0,
  blif_syntax_error = 1,
  blif_stack_exhausted = 2,
  blif_refused = 3
};

class class_blif_parser {
public:
  class_blif_parser();
  // No longer the current reader, and what it still holds released.
  ~class_blif_parser();
  class_blif_parser(const class_blif_parser&) = delete;
  class_blif_parser& operator=(const class_blif_parser&) = delete;

  // The pre-parse of the named file. On success: a new declaration and new
  // initial_values (one entry per register, 0 until its latch line is read),
  // which replace the previous ones, and preparse_ok 1. On failure (file not
  // readable, a NUL byte, a name both input and output, or both input and
  // register, a register driven by two latches): preparse_ok 0, the previous
  // declaration kept. Returns preparse_ok.
  int preparse(const std::string& file_name);
  // The same on a stream already open, read once to its end into `text`,
  // which the parse then reads too; `file_name` names it in messages.
  int preparse(std::istream& input, const std::string& file_name);
  // Reads the text of the last pre-parse through `lexer` and returns a
  // blif_parse_status: accepted (`automaton` then holds its automaton, which
  // replaced the one built before, if any), a
  // syntax error, the parser's stack exhausted, or refused (the pre-parse
  // failed, a cover is not BLIF, a signal is driven twice or an input or a
  // register is driven by a table).
  int parse(std::ostream& log, int debug);
  // Hands the automaton of the last accepted parse over to the caller; null
  // when there is none or it was taken already.
  std::unique_ptr<b_automaton> take_automaton();

  // --- the grammar's actions; those returning bool return false when the
  // file is refused, its message written.
  // The start check: no pre-parse produced the declaration this parse needs.
  bool check_preparse();
  // The initial value of the next .latch line, whose latch output is
  // `register_name`, goes to that line's register: "0" and "1" as they are,
  // "2" (don't care), "3" (unknown) and none as 0 (the register then starts
  // with the value of its "#init" input under free open values).
  void store_initial_value(const std::string& register_name,
                           const std::string& value);
  // A .names table with its rows becomes an equation of the forest; its
  // rows began on the lines of row_lines, in order.
  bool convert_table(const std::list<std::string>& names,
                     const std::list<std::list<int>>& rows);
  // A .latch line reads its latch input.
  void note_latch_input(const std::string& name);
  // An .outputs line reads its names.
  void note_outputs(const std::list<std::string>& names);
  // At .end: signals read but never driven take 0 (unless free open values
  // made them inputs), the warnings on the values the file leaves open, the
  // automaton of the file, then preparse_ok 0.
  void build_automaton();
  // After a syntax error message: one line on standard error with the file,
  // the line and the unsupported construct that led to the error when the
  // scanner met one, else `found` or, when it is empty, the token there.
  void report_error_location(const std::string& found = "");
  // The same for a latch type or initial value the grammar rejects, found
  // on the line of the last name read.
  void report_latch_field_error(const std::string& field);

  // Values the file leaves open: registers without an initial value (a
  // .latch with 2, 3 or none, a yosys flip-flop cell) and signals read but
  // never driven. By default they are 0, as berkeley-abc assumes. When set,
  // every value is checked: such a register starts with the value of an
  // input named "<name>#init", read at the first step only
  // (register_layout.h), and an undriven signal is an input (an undriven
  // output copies the input "<name>#undriven"); inputs pair by name, so
  // same names in the two files read one value. One warning per file names
  // them at the end of its parse.
  bool free_open_values = false;

  int preparse_ok;
  int debug;
  // The log and the scanner, which stay the caller's.
  std::ostream* log;
  blifFlexLexer* lexer;
  std::unique_ptr<b_autom_dec> declaration;
  std::vector<int> initial_values;
  // Built from `declaration`, whose forest and manager it took over: the
  // two are released apart, in any order.
  std::unique_ptr<b_automaton> automaton;
  // The latch outputs as written, register k's at position k, and how many
  // .latch lines the current parse has read.
  std::vector<std::string> register_names;
  int latch_lines_read;
  // The file of the last pre-parse, its text and the stream over that text
  // that the scanner reads; the scanner's line count before the first line
  // of the current parse.
  std::string file_name;
  std::string text;
  std::istringstream text_stream;
  // For a flattened text (hierarchy, yosys cells), the file's line of each
  // of its lines; empty when the text is the file's.
  std::vector<int> line_map;
  int lines_before_file;
  // The scanner's line count at the last name the grammar reduced.
  int last_name_line;
  // The scanner's line count at the start of each row of the table being
  // read.
  std::vector<int> row_lines;
  // Of the last pre-parse: the registers without an initial value, in
  // .latch order; whether yosys flip-flop cells made registers; the signals
  // that free open values made inputs.
  std::vector<std::string> registers_without_value;
  bool holds_yosys_cells = false;
  std::set<std::string> free_undriven;
  // The inputs and the registers (latch outputs, as written) of the file.
  std::set<std::string> input_names;
  std::set<std::string> register_name_set;
  // The line of the table that drives a signal, and of the first reading
  // of a signal, by name, in the current parse; looked up by name, and
  // walked only to be sorted by line.
  std::unordered_map<std::string, int> table_lines;
  std::unordered_map<std::string, int> first_reads;
  // Set when the current parse is refused.
  bool refused;

  // The file's line of line `text_line` of `text`.
  int original_line(int text_line) const;

  // What the reader said about the file of its last pre-parse, in order
  // (a new pre-parse starts them anew). Each is said on standard error as
  // it arises (messages.h), so that they keep their order among the run's
  // other lines; a syntax error's place is the last of kind location.
  std::vector<diagnostic> diagnostics;
  // Keeps and says a message; `file_line` 0 when it names no line. A
  // warning or an error about a line reads "[warning: ]<file>, line <n>:
  // <what>"; a note, or a message without a line, is `what` as it stands.
  void report(diagnostic::kind what, int file_line, const std::string& text);

private:
  void write_error_location(int scanner_line, const std::string& found);
  // The line of the file at the scanner's line count `scanner_line`.
  int file_line(int scanner_line) const;
  // Writes "<file>, line <n>: <what>" and marks the parse refused.
  bool refuse(int scanner_line, const std::string& what);
  // Writes "warning: <file>, line <n>: <what>".
  void warn(int scanner_line, const std::string& what);
  bool check_table_target(const std::string& name);
  void warn_on_rows(const std::list<std::string>& names,
                    const std::list<std::list<int>>& rows);
  void note_read(const std::string& name, int scanner_line);
  // Signals read but never driven, in the order of their first reading.
  std::vector<std::string> undriven_signals() const;
  void warn_on_open_values(const std::vector<std::string>& undriven);
};

// A name as read from a text, with the mark of internal names turned back
// into '#'.
std::string internal_name(std::string name);

// The reader the grammar and the scanner work for.
extern class_blif_parser* pblif_parser;

// When debug is 1: writes "group[,alternative] --> message" and a line end
// to `stream` (the alternative is shown unless it is 1).
void blif_debuger_law(int group, int alternative, std::string_view message,
                      int debug, std::ostream& stream);
