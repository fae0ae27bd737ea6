// Reading BLIF text into covers and evaluating them.
#include "blif_simulation.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace {

// The lines of the text, comments removed and continued lines joined.
std::vector<std::vector<std::string>> logical_lines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  std::string raw;
  std::string pending;
  while (std::getline(in, raw)) {
    // A '#' cuts the rest of the line, so "a b # c" keeps only "a b ".
    if (const auto hash = raw.find('#'); hash != std::string::npos)
      raw.erase(hash);
    // Trailing spaces, tabs and carriage returns are removed first. This way a backslash followed
    // by blanks, or by a Windows line end, still marks a continued line.
    while (!raw.empty() &&
           (raw.back() == '\r' || raw.back() == ' ' || raw.back() == '\t'))
      raw.pop_back();
    if (!raw.empty() && raw.back() == '\\') {
      // The backslash becomes a space so the last word of this line and the first of the next stay
      // apart: "x\" then "y" gives the words x and y.
      raw.back() = ' ';
      pending += raw;
      continue;
    }
    std::istringstream words(pending + raw);
    pending.clear();
    std::vector<std::string> line;
    for (std::string word; words >> word;) line.push_back(word);
    // Blank and comment-only lines give no entry, so every line returned has at least one word, as
    // read_blif_model's front() needs.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

bool is_cover_word(const std::string& word) {
  return word.find_first_not_of("01-") == std::string::npos;
}

// Rows are tried in order. An input with no value reads 0, and a row shorter than the inputs reads
// '-' at the missing places. For inputs a b with the on-set row "1-", a = 1 gives 1 and a = 0
// gives 0.
bool cover_value(const blif_cover& cover, const signal_values& values) {
  for (const std::string& row : cover.rows) {
    bool matches = true;
    for (std::size_t i = 0; i < cover.inputs.size() && matches; ++i) {
      const auto found = values.find(cover.inputs[i]);
      const bool value = found != values.end() && found->second;
      const char literal = i < row.size() ? row[i] : '-';
      matches = literal == '-' || (literal == '1') == value;
    }
    if (matches) return cover.on_set;
  }
  // When no row matches, an off-set cover gives 1 and an on-set cover gives 0. A cover with no
  // rows gives 0 either way.
  return !cover.on_set && !cover.rows.empty();
}

// Evaluates `name` and everything it reads, without recursion.
void evaluate_signal(const blif_model& model, const std::string& name,
                     signal_values& values) {
  // A signal leaves the stack only once it has a value. When some of its inputs lack one, they are
  // pushed above it and the signal is tried again after them.
  std::vector<std::string> stack{name};
  while (!stack.empty()) {
    const std::string current = stack.back();
    // A value already present, given by the caller or computed earlier, is kept even if a cover
    // defines the signal.
    if (values.count(current) != 0) {
      stack.pop_back();
      continue;
    }
    const auto cover = model.covers.find(current);
    if (cover == model.covers.end()) {
      // A signal with no cover and no given value reads 0.
      values[current] = false;
      stack.pop_back();
      continue;
    }
    bool ready = true;
    for (const std::string& input : cover->second.inputs)
      if (values.count(input) == 0) {
        stack.push_back(input);
        ready = false;
      }
    if (ready) {
      values[current] = cover_value(cover->second, values);
      stack.pop_back();
    }
  }
}

}  // namespace

blif_model read_blif_model(const std::string& text) {
  blif_model model;
  blif_cover* cover = nullptr;
  bool skipping = false;
  for (const std::vector<std::string>& line : logical_lines(text)) {
    const std::string& head = line.front();
    // .end is checked before skipping, so it also ends an .exdc section.
    if (head == ".end") break;
    if (skipping) continue;
    // Any directive ends the current cover, so table rows after an unrelated directive are
    // ignored.
    if (head[0] == '.') cover = nullptr;
    if (head == ".exdc") {
      skipping = true;
    } else if (head == ".inputs") {
      model.inputs.insert(model.inputs.end(), line.begin() + 1, line.end());
    } else if (head == ".outputs") {
      model.outputs.insert(model.outputs.end(), line.begin() + 1, line.end());
    } else if (head == ".latch" && line.size() >= 3) {
      const std::string& last = line.back();
      // Four words are ".latch in out init" and six add a type and a control before init. ".latch
      // n0 q0 1" gives '1', and ".latch n0 q0" gives '2'.
      const bool has_initial = line.size() == 4 || line.size() == 6;
      const char initial =
          has_initial && (last == "0" || last == "1") ? last[0] : '2';
      model.latches.push_back({line[1], line[2], initial});
    } else if (head == ".names" && line.size() >= 2) {
      // The output is the last word. A second .names for the same signal replaces the first cover.
      cover = &model.covers[line.back()];
      *cover = blif_cover{{line.begin() + 1, line.end() - 1}, {}, true};
    } else if (cover != nullptr && is_cover_word(head)) {
      // "inputs output", or the output alone in a table without inputs.
      const std::string inputs = line.size() >= 2 ? head : "";
      // Each row sets on_set, so the last row decides it. A lone "1" in a table without inputs
      // gives an empty row that always matches: constant 1.
      cover->on_set = line.back() != "0";
      cover->rows.push_back(inputs);
    }
  }
  return model;
}

std::vector<std::string> undriven_signals(const blif_model& model) {
  // Both sets are std::set, so they are sorted as set_difference needs and the result comes out in
  // name order.
  std::set<std::string> read(model.outputs.begin(), model.outputs.end());
  for (const blif_latch& latch : model.latches) read.insert(latch.input);
  for (const auto& [name, cover] : model.covers)
    read.insert(cover.inputs.begin(), cover.inputs.end());
  std::set<std::string> driven(model.inputs.begin(), model.inputs.end());
  for (const blif_latch& latch : model.latches) driven.insert(latch.output);
  for (const auto& [name, cover] : model.covers) driven.insert(name);
  std::vector<std::string> undriven;
  std::set_difference(read.begin(), read.end(), driven.begin(), driven.end(),
                      std::back_inserter(undriven));
  return undriven;
}

signal_values evaluate_step(const blif_model& model,
                            const signal_values& inputs_and_registers) {
  signal_values values = inputs_and_registers;
  // Outputs are evaluated first, then the latch inputs, which are the next-state values. All of
  // them share values, so each signal is computed at most once.
  for (const std::string& output : model.outputs)
    evaluate_signal(model, output, values);
  for (const blif_latch& latch : model.latches)
    evaluate_signal(model, latch.input, values);
  return values;
}
