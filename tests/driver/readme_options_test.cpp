// The README's table of options against the program's: the same options in
// the same order, each with its default and its help (the help's lines
// joined; the README's code quotes left out).
#include "driver/option_table.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string table_heading = "| option | default | what it does |";

std::string without_backticks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
  return text;
}

std::string trimmed(const std::string& text) {
  const std::string::size_type first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each row of the README's table of options as "heading | default | help".
std::vector<std::string> readme_rows() {
  std::ifstream readme(std::string(ORVANE_SOURCE_DIR) + "/README.md");
  std::string line;
  while (std::getline(readme, line) && line != table_heading) {
  }
  std::vector<std::string> rows;
  std::getline(readme, line);  // the line under the heading
  while (std::getline(readme, line) && line.rfind("|", 0) == 0) {
    std::vector<std::string> cells;
    std::istringstream cut(line.substr(1));
    std::string cell;
    while (std::getline(cut, cell, '|'))
      cells.push_back(trimmed(without_backticks(cell)));
    std::string row;
    for (const std::string& text : cells)
      row += (row.empty() ? "" : " | ") + text;
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> program_rows() {
  std::vector<std::string> rows;
  for (const option_row& row : option_table()) {
    std::string help = row.help;
    std::replace(help.begin(), help.end(), '\n', ' ');
    rows.push_back(option_heading(row) + " | " + option_default_text(row) +
                   " | " + help);
  }
  return rows;
}

TEST(readme_options, the_readme_table_is_the_program_table) {
  const std::vector<std::string> readme = readme_rows();
  ASSERT_FALSE(readme.empty())
      << "no line \"" << table_heading << "\" in README.md";
  EXPECT_EQ(readme, program_rows());
}

}  // namespace
