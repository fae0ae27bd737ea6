// class_blif_parser::preparse: the signals of a file collected by the pass,
// checked for names of two exclusive kinds, then laid out in a new
// declaration in which the grammar finds every name it reads.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "blif/class_blif_parser.h"
#include "blif/hierarchy.h"
#include "blif/input_text.h"
#include "blif/preparse_pass.h"
#include "blif/register_layout.h"

namespace {

std::set<std::string> common_names(const std::set<std::string>& a,
                                   const std::set<std::string>& b) {
  std::set<std::string> common;
  for (const std::string& name : a)
    if (b.count(name) != 0) common.insert(name);
  return common;
}

std::set<std::string> repeated_names(const std::list<std::string>& names) {
  std::set<std::string> seen;
  std::set<std::string> repeated;
  for (const std::string& name : names)
    if (!seen.insert(name).second) repeated.insert(name);
  return repeated;
}

// The error with its offending names, followed by an empty line; empty
// when there are none.
std::string names_error(const char* error, const std::set<std::string>& names) {
  if (names.empty()) return "";
  std::string text = std::string(error) + "\n --> Found Signal(s): {";
  const char* separator = "";
  for (const std::string& name : names) {
    text += separator + name;
    separator = ",";
  }
  return text + "}\n";
}

// Names that would make one variable stand for two signals: the error,
// or empty when there is none.
std::string kinds_clash(const collected_signals& signals) {
  for (const std::string& error :
       {names_error(
            "PARSING ERROR: sets of inputs and outputs are not exclusive !",
            common_names(signals.inputs, signals.outputs)),
        names_error(
            "PARSING ERROR: sets of inputs and registers are not exclusive !",
            common_names(signals.inputs, signals.latch_outputs)),
        names_error("PARSING ERROR: registers driven by more than one latch !",
                    repeated_names(signals.latch_output_list))})
    if (!error.empty()) return error;
  return "";
}

// The set itself when no name holds the mark, which is the rule.
std::set<std::string> with_internal_names(std::set<std::string> names) {
  const bool marked =
      std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return name.find(internal_name_mark) != std::string::npos;
      });
  if (!marked) return names;
  std::set<std::string> renamed;
  for (const std::string& name : names) renamed.insert(internal_name(name));
  return renamed;
}

std::list<std::string> with_internal_names(
    const std::list<std::string>& names) {
  std::list<std::string> renamed;
  for (const std::string& name : names) renamed.push_back(internal_name(name));
  return renamed;
}

// The names of a flattened text as the user sees them ('#' in internal
// names).
collected_signals with_internal_names(collected_signals signals) {
  for (std::set<std::string>* names :
       {&signals.inputs, &signals.outputs, &signals.latch_inputs,
        &signals.latch_outputs, &signals.locals, &signals.table_outputs})
    *names = with_internal_names(std::move(*names));
  signals.latch_input_list = with_internal_names(signals.latch_input_list);
  signals.latch_output_list = with_internal_names(signals.latch_output_list);
  return signals;
}

// A .latch line gives its register a value when its initial value field
// (the only field, or the third) is 0 or 1.
bool has_initial_value(const std::vector<std::string>& fields) {
  std::string value;
  if (fields.size() == 1) value = fields[0];
  if (fields.size() == 3) value = fields[2];
  return value == "0" || value == "1";
}

// Signals read (by a table, a latch or as an output) that no input,
// register or table drives.
std::set<std::string> signals_never_driven(const collected_signals& signals) {
  std::set<std::string> undriven;
  for (const std::set<std::string>* read :
       {&signals.locals, &signals.latch_inputs, &signals.outputs})
    for (const std::string& name : *read)
      if (signals.inputs.count(name) == 0 &&
          signals.latch_outputs.count(name) == 0 &&
          signals.table_outputs.count(name) == 0)
        undriven.insert(name);
  return undriven;
}

}  // namespace

int class_blif_parser::preparse(const std::string& file_name) {
  std::ifstream input(file_name, std::ios::binary);
  // A folder opens as a stream on Linux, but holds no text.
  if (!input.is_open() || std::filesystem::is_directory(file_name)) {
    this->file_name = file_name;
    preparse_ok = 0;
    return preparse_ok;
  }
  return preparse(input, file_name);
}

int class_blif_parser::preparse(std::istream& input,
                                const std::string& file_name) {
  this->file_name = file_name;
  diagnostics.clear();
  input_text read = read_input_text(input);
  text = std::move(read.text);
  if (read.nul_line != 0) {
    report(diagnostic::kind::error, read.nul_line,
           "a NUL byte, which no BLIF text holds");
    preparse_ok = 0;
    return preparse_ok;
  }
  line_map.clear();
  flattened_text flat = flatten_hierarchy(text);
  if (!flat.error.empty()) {
    report(diagnostic::kind::error, flat.error_line, flat.error);
    preparse_ok = 0;
    return preparse_ok;
  }
  if (flat.changed) {
    text = std::move(flat.text);
    line_map = std::move(flat.lines);
  }
  collected_signals signals = with_internal_names(collect_signals(text));
  if (signals.words_after_end)
    report(diagnostic::kind::note, 0, "preparsing file ...");
  if (signals.exdc_line != 0)
    report(diagnostic::kind::warning, original_line(signals.exdc_line),
           "the external don't-care network (.exdc) is ignored; the check is"
           " stricter than those don't-cares allow");

  for (const auto& [line, name] : signals.repeated_inputs)
    report(diagnostic::kind::warning, original_line(line),
           "input " + name + " is listed twice; it is read once");
  for (const auto& [line, name] : signals.repeated_outputs)
    report(diagnostic::kind::warning, original_line(line),
           "output " + name + " is listed twice; it is read once");

  for (const std::string& name : signals.latch_outputs)
    signals.locals.erase(name);
  for (const std::string& name : signals.latch_inputs)
    signals.locals.erase(name);
  const std::string clash = kinds_clash(signals);
  if (!clash.empty()) {
    report(diagnostic::kind::error, 0, clash);
    // A mistyped directive (".nmaes") reads as a name and is often why.
    if (!signals.dropped_dot_word.empty())
      report(diagnostic::kind::error, original_line(signals.dropped_dot_line),
             signals.dropped_dot_word +
                 " is no directive; it was read as the name " +
                 signals.dropped_dot_word.substr(1));
    preparse_ok = 0;
    return preparse_ok;
  }

  registers_without_value.clear();
  std::vector<bool> without_value;
  {
    auto name = signals.latch_output_list.begin();
    for (const std::vector<std::string>& fields : signals.latch_field_lists) {
      const bool open = !has_initial_value(fields);
      if (open) registers_without_value.push_back(*name);
      if (free_open_values) without_value.push_back(open);
      ++name;
    }
  }
  holds_yosys_cells = flat.yosys_cells;

  // Under free open values, a signal nothing drives is an input, which pairs
  // by name with the other file's; an output nothing drives copies the input
  // "<name>#undriven" (a name cannot be both input and output).
  free_undriven.clear();
  std::vector<copy_equation> undriven_outputs;
  if (free_open_values) {
    free_undriven = signals_never_driven(signals);
    for (const std::string& name : free_undriven) {
      if (signals.outputs.count(name) != 0) {
        undriven_outputs.push_back({name, name + "#undriven"});
        continue;
      }
      signals.inputs.insert(name);
      signals.locals.erase(name);
    }
  }

  register_layout layout =
      lay_out_registers(signals.latch_output_list, signals.latch_input_list,
                        signals.inputs, signals.outputs, without_value);
  layout.copies.insert(layout.copies.end(), undriven_outputs.begin(),
                       undriven_outputs.end());
  std::set<std::string> inputs = signals.inputs;
  inputs.insert(layout.initial_inputs.begin(), layout.initial_inputs.end());
  for (const copy_equation& copy : undriven_outputs) inputs.insert(copy.source);
  std::set<std::string> locals = std::move(signals.locals);
  locals.insert(layout.chosen_locals.begin(), layout.chosen_locals.end());
  declaration =
      std::make_unique<b_autom_dec>(layout.state_names, layout.next_state_names,
                                    inputs, signals.outputs, locals);
  add_copy_equations(*declaration, layout);
  const std::size_t registers = layout.state_names.size();
  initial_values.assign(registers, 0);
  // The start register, last when there is one, is 1 at the first step.
  if (registers > signals.latch_output_list.size())
    initial_values[registers - 1] = 1;
  input_names = signals.inputs;
  register_name_set = signals.latch_outputs;
  register_names.assign(signals.latch_output_list.begin(),
                        signals.latch_output_list.end());
  preparse_ok = 1;
  return preparse_ok;
}
