// What the grammar checks about the signals of a file as it reads them: a
// table must drive a signal nothing else drives (not an input, not a
// register, not the signal of an earlier table), or the circuit checked
// would not be the one written; rows outside BLIF as other tools read it
// are read as always, with a warning; a signal read but never driven is a
// free input, with a warning.
#include <algorithm>
#include <iostream>
#include <tuple>
#include <vector>

#include "class_blif_parser.h"
#include "hierarchy.h"

int class_blif_parser::original_line(int text_line) const {
  if (text_line >= 1 && static_cast<std::size_t>(text_line) <= line_map.size())
    return line_map[text_line - 1];
  return text_line;
}

int class_blif_parser::file_line(int scanner_line) const {
  return original_line(scanner_line - lines_before_file);
}

std::string internal_name(std::string name) {
  for (char& c : name)
    if (c == internal_name_mark) c = '#';
  return name;
}

bool class_blif_parser::refuse(int scanner_line, const std::string& what) {
  std::cerr << file_name << ", line " << file_line(scanner_line) << ": " << what
            << std::endl;
  refused = true;
  return false;
}

void class_blif_parser::warn(int scanner_line, const std::string& what) const {
  std::cerr << "warning: " << file_name << ", line " << file_line(scanner_line)
            << ": " << what << std::endl;
}

bool class_blif_parser::check_table_target(const std::string& name) {
  const int line = last_name_line;
  if (input_names.count(name) != 0)
    return refuse(line, "input " + name + " is driven by a .names table");
  if (register_name_set.count(name) != 0)
    return refuse(line,
                  "register " + name +
                      " (a latch output) is also driven by a .names table");
  const auto earlier = table_lines.find(name);
  if (earlier != table_lines.end())
    return refuse(line,
                  name + " is driven by two .names tables (the first on line " +
                      std::to_string(file_line(earlier->second)) + ")");
  table_lines.emplace(name, line);
  return true;
}

void class_blif_parser::warn_on_rows(
    const std::list<std::string>& names,
    const std::list<std::list<int>>& rows) const {
  const std::size_t name_count = names.size();
  const std::string& out = names.back();
  std::size_t k = 0;
  for (const std::list<int>& row : rows) {
    const int line = k < row_lines.size() ? row_lines[k] : last_name_line;
    ++k;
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
  first_reads.emplace(name, scanner_line);
}

void class_blif_parser::note_latch_input(const std::string& name) {
  note_read(name, last_name_line);
}

void class_blif_parser::note_outputs(const std::list<std::string>& names) {
  for (const std::string& name : names) note_read(name, last_name_line);
}

void class_blif_parser::warn_on_undriven_signals() const {
  std::vector<std::tuple<int, std::string>> undriven;
  for (const auto& [name, line] : first_reads)
    if (input_names.count(name) == 0 && register_name_set.count(name) == 0 &&
        table_lines.count(name) == 0)
      undriven.emplace_back(line, name);
  std::sort(undriven.begin(), undriven.end());
  for (const auto& [line, name] : undriven)
    warn(line, name + " is read but never driven; it is a free input");
}
