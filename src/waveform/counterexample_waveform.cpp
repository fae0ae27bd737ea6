// Building the scopes of a counterexample's waveform from the product's
// variables: shared inputs and the observer's output by their index in the
// product, each circuit's registers by their place among the product's
// registers (the first circuit's first), each circuit's outputs by the name
// the product gives them.
#include "waveform/counterexample_waveform.h"

#include "automata/b_autom_dec.h"
#include "automata/concrete_simulation.h"
#include "waveform/bus_grouping.h"
#include "waveform/product_names.h"
#include "waveform/vcd_writer.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int step_length_ns = 10;
const std::string clock_name = "clock";

// The values of product variable `index` during every step of the path,
// then unknown after the last one.
std::string values_of(const concrete_run& simulation, int index) {
  std::string values;
  for (const variable_values& step : simulation.steps)
    values += step[index] ? '1' : '0';
  return values + 'x';
}

std::string register_values(const concrete_run& simulation, int index) {
  std::string values = values_of(simulation, index);
  values.back() = simulation.final_state[index] ? '1' : '0';
  return values;
}

std::string file_stem(const std::string& file_name) {
  std::string stem = file_name.substr(file_name.find_last_of('/') + 1);
  const std::string extension = ".blif";
  if (stem.size() > extension.size() &&
      stem.compare(stem.size() - extension.size(), extension.size(),
                   extension) == 0)
    stem.erase(stem.size() - extension.size());
  return stem;
}

// Outputs in `order` first, in that order, then the others: the outputs of
// the second circuit line up with those of the first.
std::vector<std::string> outputs_in_order(
    const std::vector<std::string>& outputs,
    const std::vector<std::string>& order) {
  std::vector<std::string> sorted;
  for (const std::string& name : order)
    if (std::find(outputs.begin(), outputs.end(), name) != outputs.end())
      sorted.push_back(name);
  for (const std::string& name : outputs)
    if (std::find(order.begin(), order.end(), name) == order.end())
      sorted.push_back(name);
  return sorted;
}

// The name a user gave a register: its internal name without the `#regK`
// that sets it apart from the output of that name.
std::string user_register_name(const std::string& name) {
  const std::size_t hash = name.rfind("#reg");
  if (hash == std::string::npos || hash + 4 == name.size()) return name;
  for (std::size_t i = hash + 4; i < name.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(name[i])) == 0) return name;
  return name.substr(0, hash);
}

// Internal signals hold '#', which no BLIF name holds; they never show.
bool is_internal(const std::string& name) {
  return name.find('#') != std::string::npos;
}

// The registers of a circuit as its user named them. A register the reader
// renamed `NAME#regK` shows as NAME unless an output has that name, and
// takes during the steps the values of the circuit's signal NAME when there
// is one: a copy of the register, or its first value then the register (a
// register without an initial value). Registers of the reader's own, whose
// names begin with '#', do not show.
std::vector<vcd_signal> register_signals(vorbel_manager* manager,
                                         b_automaton* circuit,
                                         const std::string& part,
                                         int first_register,
                                         const concrete_run& simulation) {
  const std::vector<std::string>& outputs = circuit->output_names;
  std::vector<vcd_signal> signals;
  for (int k = 0; k < circuit->state_var_count; ++k) {
    const std::string& name = circuit->state_var_names[k];
    if (name.empty() || name[0] == '#') continue;
    std::string values = register_values(simulation, first_register + k);
    const std::string user = user_register_name(name);
    const long signal =
        user == name ? -1
                     : manager->Index_var_by_name(product_name(part, user));
    if (signal >= 0) {
      const std::string steps = values_of(simulation, static_cast<int>(signal));
      values.replace(0, steps.size() - 1, steps, 0, steps.size() - 1);
    }
    const bool output_named_so =
        std::find(outputs.begin(), outputs.end(), user) != outputs.end();
    signals.push_back(vcd_scalar(output_named_so ? name : user, true, values));
  }
  return signals;
}

vcd_scope circuit_scope(const std::string& scope_name, b_automaton* product,
                        b_automaton* circuit, const std::string& part,
                        const std::vector<std::string>& outputs,
                        int first_register, const concrete_run& simulation) {
  std::vector<vcd_signal> signals;
  vorbel_manager* manager = product->manager_associe();
  for (const std::string& name : outputs) {
    const long index = manager->Index_var_by_name(product_name(part, name));
    if (index >= 0)
      signals.push_back(vcd_scalar(
          name, false, values_of(simulation, static_cast<int>(index))));
  }
  for (vcd_signal& s :
       register_signals(manager, circuit, part, first_register, simulation))
    signals.push_back(std::move(s));
  return {scope_name, group_buses(signals), {}};
}

// `name`, with '_' added until no signal of the scope is named so.
std::string unused_name(std::string name,
                        const std::vector<vcd_signal>& signals) {
  auto taken = [&](const std::string& candidate) {
    return std::any_of(
        signals.begin(), signals.end(),
        [&](const vcd_signal& s) { return s.name == candidate; });
  };
  while (taken(name)) name += '_';
  return name;
}

}  // namespace

void write_counterexample_waveform(std::ostream& out, const std::string& date,
                                   const std::string& version,
                                   b_automaton* product,
                                   const compared_circuit& first,
                                   const compared_circuit& second,
                                   const concrete_trace& trace) {
  const concrete_run simulation = simulate_trace(*product, trace);
  const signal_layout layout = product->layout();

  std::vector<vcd_signal> top_signals;
  for (int q = 0; q < layout.inputs; ++q)
    if (!is_internal(product->input_names[q]))
      top_signals.push_back(vcd_scalar(product->input_names[q], false,
                                       values_of(simulation, layout.input(q))));
  const int observer_output = layout.outputs - 1;
  top_signals.push_back(
      vcd_scalar(product->output_names[observer_output], false,
                 values_of(simulation, layout.output(observer_output))));
  vcd_scope top{"orvane", group_buses(top_signals), {}};

  const std::vector<std::string>& first_outputs = first.automaton->output_names;
  top.scopes.push_back(
      circuit_scope(vcd_scope_name("c1_" + file_stem(first.file_name)), product,
                    first.automaton, first_part, first_outputs, 0, simulation));
  top.scopes.push_back(circuit_scope(
      vcd_scope_name("c2_" + file_stem(second.file_name)), product,
      second.automaton, second_part,
      outputs_in_order(second.automaton->output_names, first_outputs),
      first.automaton->state_var_count, simulation));

  write_vcd(
      out,
      {date, version, step_length_ns, unused_name(clock_name, top.signals)},
      top);
}
