// The first step of a replayed counterexample at which paired outputs part.
#include "waveform/first_difference.h"

#include "automata/concrete_simulation.h"
#include "waveform/product_names.h"

#include <algorithm>

namespace {

// A same-named output of both circuits, with the product's variable index of each circuit's copy;
// a step's values are read at these two indexes.
struct output_pair {
  std::string name;
  long first;   // the product's variable of the first circuit's output
  long second;  // and of the second's
};

// Keeps, in the first circuit's order, each output the second circuit also has and whose two
// product names both resolve to a variable; a pair where either lookup gives a negative index is
// dropped, so the order of the returned line follows the first circuit.
std::vector<output_pair> paired_outputs(b_automaton* product,
                                        const compared_circuit& first,
                                        const compared_circuit& second) {
  vorbel_manager* manager = product->manager_associe();
  const std::vector<std::string>& seconds = second.automaton->output_names;
  std::vector<output_pair> pairs;
  for (const std::string& name : first.automaton->output_names) {
    if (std::find(seconds.begin(), seconds.end(), name) == seconds.end())
      continue;
    const long one = manager->Index_var_by_name(product_name(first_part, name));
    const long two =
        manager->Index_var_by_name(product_name(second_part, name));
    if (one >= 0 && two >= 0) pairs.push_back({name, one, two});
  }
  return pairs;
}

std::string bit(bool value) { return value ? "1" : "0"; }

}  // namespace

std::string first_difference_line(b_automaton* product,
                                  const compared_circuit& first,
                                  const compared_circuit& second,
                                  const concrete_trace& trace) {
  const std::vector<output_pair> pairs = paired_outputs(product, first, second);
  const concrete_run run = simulate_trace(*product, trace);
  for (std::size_t t = 0; t < run.steps.size(); ++t) {
    const variable_values& values = run.steps[t];
    std::string parted;
    int count = 0;
    for (const output_pair& pair : pairs) {
      // Equal values at both indexes mean this output agrees at step t.
      if (values[pair.first] == values[pair.second]) continue;
      // The first parted output gets no separator, each later one a leading ", ".
      parted += (count++ == 0 ? "" : ", ") + pair.name + " (" +
                bit(values[pair.first]) + " in " + first.file_name + ", " +
                bit(values[pair.second]) + " in " + second.file_name + ")";
    }
    // Stops at the earliest step with a parting: for example t = 2 with two parted outputs gives
    // "first difference at step 3: outputs x (...), y (...)".
    if (count != 0)
      return "first difference at step " + std::to_string(t + 1) + ": " +
             (count == 1 ? "output " : "outputs ") + parted + "\n";
  }
  // Reached only when no pair parts at any step, or when there are no pairs at all.
  return "";
}
