// The synchronous product of several automata: one new automaton, in a new
// manager, whose parts run in lockstep.
//
// Every signal of part P keeps its kind and is named P_x, except unconnected
// inputs and outputs, which keep their bare names so that parts share an
// input, or merge an output (by OR of the equations), by name. A connected
// input or output becomes a local of the product, the connector an equation
// copying the output's local into the input's local. Each part's variables
// are renamed into the product's layout through a per-part map and its
// equations carried over with bdd_isomorphe.
//
// Two product signals that end up with one name never share a variable: the
// later one is created under an internal name (with '#', which no BLIF name
// holds) so that the layout of the product stays exact, while its table
// keeps the user's name; repeated_signal_names (name_clashes.h) reports such
// products.
#include "automata/b_automaton.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using variable_map = std::vector<int>;

std::string part_signal(const std::string& part_name,
                        const std::string& signal) {
  return part_name + "_" + signal;
}

bool input_is_connected(int part, int input, int m,
                        const b_automaton_connector* connectors) {
  for (int c = 0; c < m; ++c)
    if (connectors[c].to_automaton == part && connectors[c].to_input == input)
      return true;
  return false;
}

bool output_is_connected(int part, int output, int m,
                         const b_automaton_connector* connectors) {
  for (int c = 0; c < m; ++c)
    if (connectors[c].from_automaton == part &&
        connectors[c].from_output == output)
      return true;
  return false;
}

// A variable named `name` unless the manager already holds that name; then
// an internal name unique to the variable's index.
void create_product_variable(Bddexpressionwood* wood, const std::string& name) {
  vorbel_manager* manager = wood->manager;
  if (manager->Index_var_by_name(name) < 0)
    wood->New_var_last(name);
  else
    wood->New_var_last(name + "#dup" + std::to_string(manager->var_count));
}

// The product variable of part variable index v, through the part's map.
bdd product_variable(vorbel_manager* manager, const variable_map& map, int v) {
  return manager->Bdd_var_by_index(map[v]);
}

}  // namespace

b_automaton::b_automaton(int n, b_automaton** parts, std::string* names, int m,
                         b_automaton_connector* connectors)
    : state_var_count(0),
      input_count(0),
      output_count(0),
      local_count(0),
      max_date(0),
      wood(nullptr) {
  std::vector<variable_map> maps(n);
  for (int i = 0; i < n; ++i) maps[i].assign(parts[i]->layout().size(), -1);

  // The product's layout, filled in as its counts become known.
  signal_layout product;

  // Registers and their next-state signals, part after part.
  for (int i = 0; i < n; ++i) state_var_count += parts[i]->state_var_count;
  product.states = state_var_count;
  state_var_names.resize(state_var_count);
  next_state_var_names.resize(state_var_count);
  int p = 0;
  for (int i = 0; i < n; ++i) {
    const b_automaton* part = parts[i];
    const signal_layout layout = part->layout();
    for (int k = 0; k < part->state_var_count; ++k, ++p) {
      state_var_names[p] = part_signal(names[i], part->state_var_names[k]);
      next_state_var_names[p] =
          part_signal(names[i], part->next_state_var_names[k]);
      maps[i][layout.state(k)] = product.state(p);
      maps[i][layout.next(k)] = product.next(p);
    }
  }

  // Inputs: connected ones wait as locals, the others are shared by name.
  std::vector<std::string> pending_locals;
  // Where each name stands in input_names and output_names: a search of
  // the lists would make many inputs cost their square.
  std::unordered_map<std::string, int> input_position;
  std::unordered_map<std::string, int> output_position;
  for (int i = 0; i < n; ++i) {
    const b_automaton* part = parts[i];
    for (int k = 0; k < part->input_count; ++k) {
      const std::string& name = part->input_names[k];
      int& entry = maps[i][part->layout().input(k)];
      if (input_is_connected(i, k, m, connectors)) {
        pending_locals.push_back(part_signal(names[i], name));
        entry = -1;
      } else if (const auto q = input_position.find(name);
                 q != input_position.end()) {
        entry = product.input(q->second);
      } else {
        const int position = static_cast<int>(input_names.size());
        input_position.emplace(name, position);
        input_names.push_back(name);
        entry = product.input(position);
      }
    }
  }
  input_count = static_cast<int32_t>(input_names.size());
  product.inputs = input_count;

  // Outputs: connected ones wait as locals, the others merge by name.
  for (int i = 0; i < n; ++i) {
    const b_automaton* part = parts[i];
    for (int k = 0; k < part->output_count; ++k) {
      const std::string& name = part->output_names[k];
      int& entry = maps[i][part->layout().output(k)];
      if (output_is_connected(i, k, m, connectors)) {
        pending_locals.push_back(part_signal(names[i], name));
        entry = -1;
      } else if (const auto q = output_position.find(name);
                 q != output_position.end()) {
        entry = product.output(q->second);
      } else {
        const int position = static_cast<int>(output_names.size());
        output_position.emplace(name, position);
        output_names.push_back(name);
        entry = product.output(position);
      }
    }
  }
  output_count = static_cast<int32_t>(output_names.size());
  product.outputs = output_count;

  // Locals: the connected signals first, then every part's own locals.
  local_names = pending_locals;
  for (int i = 0; i < n; ++i) {
    const b_automaton* part = parts[i];
    for (int l = 0; l < part->local_count; ++l) {
      maps[i][part->layout().local(l)] =
          product.local(static_cast<int>(local_names.size()));
      local_names.push_back(part_signal(names[i], part->local_names[l]));
    }
  }
  local_count = static_cast<int32_t>(local_names.size());

  // Connected signals find their local by name; the last equal name wins.
  // The locals are many (every part's), the connected signals few: the
  // names wanted are gathered first, then one pass over the locals notes
  // the last position of each.
  std::vector<std::pair<int*, std::string>> connected;
  for (int i = 0; i < n; ++i) {
    const b_automaton* part = parts[i];
    const signal_layout layout = part->layout();
    for (int k = 0; k < part->input_count; ++k)
      if (int& entry = maps[i][layout.input(k)]; entry == -1)
        connected.emplace_back(&entry,
                               part_signal(names[i], part->input_names[k]));
    for (int k = 0; k < part->output_count; ++k)
      if (int& entry = maps[i][layout.output(k)]; entry == -1)
        connected.emplace_back(&entry,
                               part_signal(names[i], part->output_names[k]));
  }
  std::unordered_map<std::string, int> last_local_position;
  for (const auto& [entry, name] : connected)
    last_local_position.emplace(name, -1);
  if (!connected.empty())
    for (int r = 0; r < local_count; ++r) {
      const auto wanted = last_local_position.find(local_names[r]);
      if (wanted != last_local_position.end()) wanted->second = r;
    }
  for (const auto& [entry, name] : connected)
    if (const int position = last_local_position.at(name); position >= 0)
      *entry = product.local(position);

  // The product's manager, forest and variables, in layout order.
  vorbel_manager* manager = new vorbel_manager();
  wood = new Bddexpressionwood(manager);
  manager->Expect_variables(static_cast<long>(
      state_var_names.size() + next_state_var_names.size() +
      input_names.size() + output_names.size() + local_names.size()));
  for (const auto* table : {&state_var_names, &next_state_var_names,
                            &input_names, &output_names, &local_names})
    for (const std::string& name : *table) create_product_variable(wood, name);

  initial_values.assign(wood->Nb_bdd_vars(), 0);
  p = 0;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < parts[i]->state_var_count; ++k)
      initial_values[p++] = parts[i]->valeur_initiale_state_var(k);

  // The parts' equations; two equations of one variable (an output two
  // parts drive under one name) merge by OR.
  for (int i = 0; i < n; ++i) {
    b_automaton* part = parts[i];
    Bddexpressionwood* part_wood = part->wood_associee();
    if (part_wood == nullptr) continue;
    // exp_ids is in ascending index order, the order of exp(k).
    for (const long index : part_wood->exp_ids) {
      Bddexpression* e = part_wood->Exp_table()[index];
      const bdd v = part->bdd_isomorphe(manager, e->bdd_var, maps[i].data());
      const bdd f = part->bdd_isomorphe(manager, e->bdd_exp, maps[i].data());
      // Each variable has at most one equation, so the equation of v,
      // if any, sits at v's index. A merge may close a combinational
      // cycle, which the product's sort reports.
      Bddexpression* existing = wood->Exp_table()[manager->Bdd_if_index(v)];
      if (existing != nullptr)
        existing->replace_right_member(manager->Bdd_or(existing->bdd_exp, f));
      else
        new Bddexpression(wood, v, f, 0, 0);
    }
  }

  for (int k = 0; k < m; ++k) {
    const b_automaton_connector& wire = connectors[k];
    const b_automaton* to = parts[wire.to_automaton];
    const b_automaton* from = parts[wire.from_automaton];
    const bdd input = product_variable(manager, maps[wire.to_automaton],
                                       to->layout().input(wire.to_input));
    const bdd output =
        product_variable(manager, maps[wire.from_automaton],
                         from->layout().output(wire.from_output));
    new Bddexpression(wood, input, output, 0, 0);
  }

  for (bdd b_automaton::*carried :
       {&b_automaton::assertion, &b_automaton::invariant}) {
    for (int i = 0; i < n; ++i) {
      const bdd& f = parts[i]->*carried;
      if (f.manager_ref() == nullptr || f.node() == nullptr) continue;
      const bdd g = parts[i]->bdd_isomorphe(manager, f, maps[i].data());
      bdd& into = this->*carried;
      if (into.manager_ref() == nullptr || into.node() == nullptr)
        into = g;
      else
        into = manager->Bdd_and(g, into);
    }
  }

  keep_outputs_registers_equations();
}
