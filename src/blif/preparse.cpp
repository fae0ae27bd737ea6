// The pre-parse pass: a first reading of a BLIF file, as words, that sorts
// its signal names into inputs, outputs, registers, next-state signals and
// locals, checks that no name is of two exclusive kinds, and creates the
// declaration in which the grammar finds every name it reads.
#include <fstream>
#include <iostream>
#include <list>
#include <set>
#include <string>

#include "class_blif_parser.h"
#include "preparse_words.h"
#include "register_layout.h"

namespace {

enum class preparse_state {
  before_model,
  model_header,
  inputs,
  outputs,
  tables,
  latch,
  after_end
};

bool is_cover_word(const std::string& word)
{
  return !word.empty() && word.find_first_not_of("01-") == std::string::npos;
}

// The signals of one file, as the pass collects them.
struct collected_signals {
  std::set<std::string> inputs;
  std::set<std::string> outputs;
  std::set<std::string> latch_inputs;
  std::set<std::string> latch_outputs;
  std::set<std::string> locals;
  std::list<std::string> latch_input_list;   // file order, one per .latch line
  std::list<std::string> latch_output_list;
};

class preparse_pass {
public:
  explicit preparse_pass(std::istream& input) : words_(input) {}

  collected_signals run()
  {
    std::string word;
    while (!words_.at_end()) {
      words_.read(word);
      act_on(word);
    }
    return signals_;
  }

private:
  void act_on(std::string& word)
  {
    switch (state_) {
    case preparse_state::before_model:
      if (word == ".model") state_ = preparse_state::model_header;
      break;
    case preparse_state::model_header:
      // Anything but a directive is the model's name.
      leave_on_directive(word, {".inputs", ".outputs", ".names", ".latch", ".end"});
      break;
    case preparse_state::inputs:
      if (!leave_on_directive(word, {".outputs", ".names", ".latch", ".end"}))
        signals_.inputs.insert(word);
      break;
    case preparse_state::outputs:
      if (!leave_on_directive(word, {".names", ".latch", ".end"}))
        signals_.outputs.insert(word);
      break;
    case preparse_state::tables:
      if (leave_on_directive(word, {".end", ".latch", ".names"})) break;
      if (is_cover_word(word)) break;
      if (signals_.inputs.count(word) != 0 || signals_.outputs.count(word) != 0 ||
          signals_.latch_outputs.count(word) != 0)
        break;
      signals_.locals.insert(word);
      break;
    case preparse_state::latch:
      if (leave_on_directive(word, {".end", ".names"})) break;
      read_latch_line(word);
      state_ = preparse_state::tables;
      break;
    case preparse_state::after_end:
      std::cerr << "preparsing file ..." << std::endl;
      break;
    }
  }

  // The latch input is `word`; the latch output and the initial value are
  // the next two words, read whatever they are (the value is dropped).
  void read_latch_line(std::string& word)
  {
    signals_.latch_inputs.insert(word);
    signals_.latch_input_list.push_back(word);
    words_.read(word);
    signals_.latch_outputs.insert(word);
    signals_.latch_output_list.push_back(word);
    words_.read(word);
  }

  // Moves to the state of `word` when it is one of `directives`.
  bool leave_on_directive(const std::string& word,
                          std::initializer_list<const char*> directives)
  {
    for (const char* directive : directives) {
      if (word != directive) continue;
      state_ = next_state(word);
      return true;
    }
    return false;
  }

  static preparse_state next_state(const std::string& directive)
  {
    if (directive == ".inputs") return preparse_state::inputs;
    if (directive == ".outputs") return preparse_state::outputs;
    if (directive == ".names") return preparse_state::tables;
    if (directive == ".latch") return preparse_state::latch;
    return preparse_state::after_end;
  }

  preparse_word_reader words_;
  preparse_state state_ = preparse_state::before_model;
  collected_signals signals_;
};

std::set<std::string> common_names(const std::set<std::string>& a,
                                   const std::set<std::string>& b)
{
  std::set<std::string> common;
  for (const std::string& name : a)
    if (b.count(name) != 0) common.insert(name);
  return common;
}

std::set<std::string> repeated_names(const std::list<std::string>& names)
{
  std::set<std::string> seen;
  std::set<std::string> repeated;
  for (const std::string& name : names)
    if (!seen.insert(name).second) repeated.insert(name);
  return repeated;
}

// Writes the error with its offending names when there are any.
bool report_names(const char* error, const std::set<std::string>& names)
{
  if (names.empty()) return false;
  std::cerr << error << std::endl << " --> Found Signal(s): {";
  const char* separator = "";
  for (const std::string& name : names) {
    std::cerr << separator << name;
    separator = ",";
  }
  std::cerr << "}" << std::endl << std::endl;
  return true;
}

// Names that would make one variable stand for two signals.
bool kinds_clash(const collected_signals& signals)
{
  return report_names("PARSING ERROR: sets of inputs and outputs are not exclusive !",
                      common_names(signals.inputs, signals.outputs)) ||
         report_names("PARSING ERROR: sets of inputs and registers are not exclusive !",
                      common_names(signals.inputs, signals.latch_outputs)) ||
         report_names("PARSING ERROR: registers driven by more than one latch !",
                      repeated_names(signals.latch_output_list));
}

}  // namespace

int class_blif_parser::preparse(const std::string& file_name)
{
  std::ifstream input(file_name);
  if (!input.is_open()) {
    preparse_ok = 0;
    return preparse_ok;
  }
  collected_signals signals = preparse_pass(input).run();
  input.close();

  for (const std::string& name : signals.latch_outputs) signals.locals.erase(name);
  for (const std::string& name : signals.latch_inputs) signals.locals.erase(name);
  if (kinds_clash(signals)) {
    preparse_ok = 0;
    return preparse_ok;
  }

  register_layout layout =
      lay_out_registers(signals.latch_output_list, signals.latch_input_list,
                        signals.inputs, signals.outputs);
  declaration = new b_autom_dec(layout.state_names, layout.next_state_names,
                                signals.inputs, signals.outputs, signals.locals);
  add_copy_equations(*declaration, layout.copies);
  initial_values = new int[signals.latch_output_list.size()]();
  register_names.assign(signals.latch_output_list.begin(),
                        signals.latch_output_list.end());
  preparse_ok = 1;
  return preparse_ok;
}
