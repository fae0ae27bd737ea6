// The pre-parse pass proper: the words of a BLIF file, read through a small
// state machine, sorted into the sets and lists of its signals. Directives
// are compared exactly; a directive not expected in the current state is a
// name. A .latch line holds its input, its output, then up to three fields
// (type, control, initial value) that name no signal. Words after .end
// are not read as signals, only noted.
#pragma once

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The signals of one file, as the pass collects them. Sets are ordered by
// unsigned bytes.
struct collected_signals {
  std::set<std::string> inputs;
  std::set<std::string> outputs;
  std::set<std::string> latch_inputs;
  std::set<std::string> latch_outputs;
  std::set<std::string> locals;
  // The signals .names tables drive (the last name of each header).
  std::set<std::string> table_outputs;
  std::list<std::string> latch_input_list;  // file order, one per .latch line
  std::list<std::string> latch_output_list;
  // The words after each latch's input and output (type, control, initial
  // value), in .latch line order.
  std::vector<std::vector<std::string>> latch_field_lists;
  int exdc_line = 0;  // line of an external don't-care network read past
  bool words_after_end = false;  // a word follows the model's .end
  // Names listed twice among the inputs or the outputs, with the line of
  // their second listing, in file order.
  std::vector<std::pair<int, std::string>> repeated_inputs;
  std::vector<std::pair<int, std::string>> repeated_outputs;
  // The first word whose leading '.' was dropped (".nmaes"), and its line.
  std::string dropped_dot_word;
  int dropped_dot_line = 0;
};

// Reads the whole `text`. Locals still hold the names that turn out to be
// latch inputs or outputs.
collected_signals collect_signals(const std::string& text);
