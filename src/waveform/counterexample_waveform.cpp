// Building the scopes of a counterexample's waveform from the product's
// variables: shared inputs and the observer's output by their index in the
// product, each circuit's registers by their place among the product's
// registers (the first circuit's first), each circuit's outputs by the name
// the product gives them.
#include "counterexample_waveform.h"

#include "path_simulation.h"
#include "vcd_writer.h"

#include <algorithm>

namespace {

constexpr int step_length_ns = 10;

// The names observateur_equivalence gives the two circuits in the product;
// a paired output x of circuit P becomes the product signal P_x.
const std::string first_part = "autom1";
const std::string second_part = "autom2";

// The values of product variable `index` during every step of the path,
// then unknown after the last one.
std::string values_of(const simulated_path& simulation, int index)
{
    std::string values;
    for (const variable_values& step : simulation.steps)
        values += step[index] ? '1' : '0';
    return values + 'x';
}

std::string register_values(const simulated_path& simulation, int index)
{
    std::string values = values_of(simulation, index);
    values.back() = simulation.final_state[index] ? '1' : '0';
    return values;
}

std::string file_stem(const std::string& file_name)
{
    std::string stem = file_name.substr(file_name.find_last_of('/') + 1);
    const std::string extension = ".blif";
    if (stem.size() > extension.size()
        && stem.compare(stem.size() - extension.size(), extension.size(), extension) == 0)
        stem.erase(stem.size() - extension.size());
    return stem;
}

// Outputs in `order` first, in that order, then the others: the outputs of
// the second circuit line up with those of the first.
std::vector<std::string> outputs_in_order(const std::vector<std::string>& outputs,
                                          const std::vector<std::string>& order)
{
    std::vector<std::string> sorted;
    for (const std::string& name : order)
        if (std::find(outputs.begin(), outputs.end(), name) != outputs.end())
            sorted.push_back(name);
    for (const std::string& name : outputs)
        if (std::find(order.begin(), order.end(), name) == order.end())
            sorted.push_back(name);
    return sorted;
}

vcd_scope circuit_scope(const std::string& scope_name, b_automaton* product,
                        b_automaton* circuit, const std::string& part,
                        const std::vector<std::string>& outputs, int first_register,
                        const simulated_path& simulation)
{
    vcd_scope scope{scope_name, {}, {}};
    vorbel_manager* manager = product->manager_associe();
    for (const std::string& name : outputs) {
        const long index = manager->Index_var_by_name(part + "_" + name);
        if (index >= 0)
            scope.signals.push_back({name, false, values_of(simulation, static_cast<int>(index))});
    }
    for (int k = 0; k < circuit->state_var_count; ++k)
        scope.signals.push_back({circuit->state_var_names[k], true,
                                 register_values(simulation, first_register + k)});
    return scope;
}

}  // namespace

void write_counterexample_waveform(std::ostream& out, const std::string& date,
                                   const std::string& version, b_automaton* product, const compared_circuit& first,
                                   const compared_circuit& second, const FSM_context& path)
{
    const simulated_path simulation = simulate_path(product, path);
    const int S = product->state_var_count;
    const int I = product->input_count;

    vcd_scope top{"orvane", {}, {}};
    for (int q = 0; q < I; ++q)
        top.signals.push_back({product->input_names[q], false, values_of(simulation, 2 * S + q)});
    const int observer_output = product->output_count - 1;
    top.signals.push_back({product->output_names[observer_output], false,
                           values_of(simulation, 2 * S + I + observer_output)});

    std::string first_scope = vcd_scope_name(file_stem(first.file_name));
    std::string second_scope = vcd_scope_name(file_stem(second.file_name));
    if (first_scope == second_scope) {
        first_scope += "_1";
        second_scope += "_2";
    }
    const std::vector<std::string>& first_outputs = first.automaton->output_names;
    top.scopes.push_back(circuit_scope(first_scope, product, first.automaton, first_part,
                                       first_outputs, 0, simulation));
    top.scopes.push_back(circuit_scope(
        second_scope, product, second.automaton, second_part,
        outputs_in_order(second.automaton->output_names, first_outputs),
        first.automaton->state_var_count, simulation));

    write_vcd(out, {date, version, step_length_ns}, top);
}
