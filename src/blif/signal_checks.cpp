// What the grammar checks about the signals of a file as it reads them: a
// table must drive a signal nothing else drives (not an input, not a
// register, not the signal of an earlier table), or the circuit checked
// would not be the one written; rows outside BLIF as other tools read it
// are read as always, with a warning; the values a file leaves open
// (registers without an initial value, signals read but never driven) are
// named in one warning.
#include <algorithm>
#include <tuple>
#include <vector>

#include "blif/class_blif_parser.h"
#include "blif/hierarchy.h"

int class_blif_parser::original_line(int text_line) const {
  if (text_line >= 1 && static_cast<std::size_t>(text_line) <= line_map.size())
    return line_map[text_line - 1];
  return text_line;
}

// Scanner lines also count the `lines_before_file` lines ahead of this file's text, so those are
// taken off before the map is applied.
int class_blif_parser::file_line(int scanner_line) const {
  return original_line(scanner_line - lines_before_file);
}

// Each `internal_name_mark` byte becomes '#', giving internal names such as the "<Q>#d" that the
// yosys cell lines build with the mark.
std::string internal_name(std::string name) {
  for (char& c : name)
    if (c == internal_name_mark) c = '#';
  return name;
}

void class_blif_parser::report(diagnostic::kind what, int file_line,
                               const std::string& text) {
  diagnostic said{what, file_name, file_line, text};
  // Only an error, warning or location with a nonzero line gets the "file, line N: " prefix. A
  // line-0 message is said exactly as given, which is why `warn_on_open_values` writes its own
  // "warning: file: " prefix.
  const bool about_a_line =
      file_line != 0 &&
      (what == diagnostic::kind::error || what == diagnostic::kind::warning ||
       what == diagnostic::kind::location);
  if (about_a_line)
    said.text = file_name + ", line " + std::to_string(file_line) + ": " + text;
  if (about_a_line && what == diagnostic::kind::warning)
    said.text = "warning: " + said.text;
  // Every diagnostic is both said at once and kept, in the order reported.
  say(said.text);
  diagnostics.push_back(std::move(said));
}

// Returns false so that a check can end with `return refuse(...)`. The parse is marked as refused
// as well.
bool class_blif_parser::refuse(int scanner_line, const std::string& what) {
  report(diagnostic::kind::error, file_line(scanner_line), what);
  refused = true;
  return false;
}

void class_blif_parser::warn(int scanner_line, const std::string& what) {
  report(diagnostic::kind::warning, file_line(scanner_line), what);
}

// The checks run in order: input, then register, then a second table. `last_name_line` is a
// scanner line; it is stored unconverted and turned into a file line only when it is reported.
bool class_blif_parser::check_table_target(const std::string& name) {
  const int line = last_name_line;
  if (input_names.count(name) != 0)
    return refuse(line, "input " + name + " is driven by a .names table");
  if (register_name_set.count(name) != 0)
    return refuse(line,
                  "register " + name +
                      " (a latch output) is also driven by a .names table");
  // try_emplace keeps the first table's line. A second table for the name is refused and its line
  // is not stored.
  const auto [earlier, first] = table_lines.try_emplace(name, line);
  if (!first)
    return refuse(line,
                  name + " is driven by two .names tables (the first on line " +
                      std::to_string(file_line(earlier->second)) + ")");
  return true;
}

void class_blif_parser::warn_on_rows(const std::list<std::string>& names,
                                     const std::list<std::list<int>>& rows) {
  const std::size_t name_count = names.size();
  // The last name of a table is its output. Rows pair with `row_lines` by position, and
  // `last_name_line` stands in for a row without a recorded line.
  const std::string& out = names.back();
  std::size_t k = 0;
  for (const std::list<int>& row : rows) {
    const int line = k < row_lines.size() ? row_lines[k] : last_name_line;
    ++k;
    // A row longer than the names gets no warning. A full row whose last value is 2 (the
    // don't-care) has its output read as 1, as the message says.
    if (row.size() < name_count)
      warn(line,
           "the row of " + out + " has " + std::to_string(row.size()) +
               " values for " + std::to_string(name_count) +
               " names; the missing ones read as don't-cares and the row as an"
               " ON-set row");
    else if (row.size() == name_count && row.back() == 2)
      warn(line, "the output value - of " + out + " reads as 1");
  }
}

void class_blif_parser::note_read(const std::string& name, int scanner_line) {
  // Only the first read of a name is kept, so warnings point at the earliest use.
  first_reads.try_emplace(name, scanner_line);
}

void class_blif_parser::note_latch_input(const std::string& name) {
  note_read(name, last_name_line);
}

void class_blif_parser::note_outputs(const std::list<std::string>& names) {
  for (const std::string& name : names) note_read(name, last_name_line);
}

std::vector<std::string> class_blif_parser::undriven_signals() const {
  std::vector<std::tuple<int, std::string>> undriven;
  // A name is listed when it is in `free_undriven`, whatever drives it, or when no input, register
  // or table drives it.
  for (const auto& [name, line] : first_reads)
    if (free_undriven.count(name) != 0 ||
        (input_names.count(name) == 0 && register_name_set.count(name) == 0 &&
         table_lines.count(name) == 0))
      undriven.emplace_back(line, name);
  // Sorting the (line, name) pairs puts the earliest first read first, with ties ordered by name.
  std::sort(undriven.begin(), undriven.end());
  std::vector<std::string> names;
  names.reserve(undriven.size());
  for (const auto& [line, name] : undriven) names.push_back(name);
  return names;
}

namespace {

// "a, b, c", or the first few names and how many more.
std::string few_names(const std::vector<std::string>& names) {
  // For example, seven names give "a, b, c, d, e and 2 more".
  constexpr std::size_t shown = 5;
  std::string text;
  for (std::size_t k = 0; k < names.size() && k < shown; ++k)
    text += (k == 0 ? "" : ", ") + names[k];
  if (names.size() > shown)
    text += " and " + std::to_string(names.size() - shown) + " more";
  return text;
}

std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void class_blif_parser::warn_on_open_values(
    const std::vector<std::string>& undriven) {
  const std::string yosys_note =
      holds_yosys_cells
          ? "; yosys's write_blif drops the Verilog initial values of its"
            " flip-flop cells, and dffunmap before write_blif keeps them"
          : "";
  const std::string about_file = "warning: " + file_name + ": ";
  const std::size_t registers = registers_without_value.size();
  const bool one = registers == 1;
  const std::string registers_have =
      counted(registers, "register has", "registers have") +
      " no initial value and " + (one ? "starts" : "start");
  // Registers without a value are warned about as starting at 0 unless --free is on. With --free,
  // they are warned about only when yosys cells were read; otherwise they are not mentioned.
  if (registers != 0 && !free_open_values)
    report(diagnostic::kind::warning, 0,
           about_file + registers_have + " at 0 (--free lets " +
               (one ? "it" : "them") + " start free): " +
               few_names(registers_without_value) + yosys_note);
  else if (registers != 0 && holds_yosys_cells)
    report(diagnostic::kind::warning, 0,
           about_file + registers_have +
               " free: " + few_names(registers_without_value) + yosys_note);
  if (undriven.empty()) return;
  const bool single = undriven.size() == 1;
  // The wording follows --free: undriven signals read as free inputs with it and as 0 without it.
  const std::string taken =
      free_open_values ? (single ? "is a free input" : "are free inputs")
                       : (single ? "is 0 (--free makes it a free input)"
                                 : "are 0 (--free makes them free inputs)");
  report(diagnostic::kind::warning, 0,
         about_file + counted(undriven.size(), "signal is", "signals are") +
             " read but never driven and " + taken + ": " +
             few_names(undriven));
}
