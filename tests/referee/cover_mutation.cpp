// Finding the cover rows of a BLIF file and flipping one of their literals.
#include "cover_mutation.h"

#include <sstream>

namespace {

// Splits on '\n' and keeps any '\r'. A final newline does not add an empty last line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool is_cover_word(const std::string& word) {
  return !word.empty() && word.find_first_not_of("01-") == std::string::npos;
}

// The column where the input part of a cover row starts and ends, when the
// line is a row "inputs output" of a table with inputs.
bool input_part(const std::string& line, std::size_t& begin, std::size_t& end) {
  // Accepts exactly two words: a 0/1/- input word and an output of 0 or 1. One-word rows, which
  // come from tables without inputs, and rows with three or more words are refused. Only leading
  // whitespace can come before the input word, so find locates that word itself.
  std::istringstream words(line);
  std::string inputs, output, extra;
  if (!(words >> inputs >> output) || (words >> extra)) return false;
  if (!is_cover_word(inputs) || (output != "0" && output != "1")) return false;
  begin = line.find(inputs);
  end = begin + inputs.size();
  return true;
}

}  // namespace

std::vector<literal_position> flippable_literals(const std::string& blif) {
  std::vector<literal_position> positions;
  const std::vector<std::string> lines = lines_of(blif);
  bool in_table = false;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::string& line = lines[l];
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos && line[first] == '.') {
      // Any dot line ends the current table, and only a .names line opens one. Rows under .latch
      // or other directives are never mutated.
      in_table = line.compare(first, 6, ".names") == 0;
      continue;
    }
    std::size_t begin = 0, end = 0;
    if (!in_table || !input_part(line, begin, end)) continue;
    // '-' positions are skipped, since flipping one would not give a 0/1 literal.
    for (std::size_t c = begin; c < end; ++c)
      if (line[c] == '0' || line[c] == '1') positions.push_back({l, c});
  }
  return positions;
}

std::string flip_literal(const std::string& blif,
                         const literal_position& position) {
  std::vector<std::string> lines = lines_of(blif);
  // .at throws std::out_of_range when the position is outside the text.
  char& literal = lines.at(position.line).at(position.column);
  literal = literal == '0' ? '1' : '0';
  std::string text;
  // Every line is rewritten with '\n', so a file with no final newline gains one.
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<literal_position> chosen_literals(const std::string& blif,
                                              std::size_t count) {
  const std::vector<literal_position> all = flippable_literals(blif);
  std::vector<literal_position> chosen;
  if (all.empty()) return chosen;
  const std::size_t taken = std::min(count, all.size());
  for (std::size_t k = 0; k < taken; ++k)
    chosen.push_back(all[(2 * k + 1) * all.size() / (2 * taken)]);
  return chosen;
}
