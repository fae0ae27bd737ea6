// Small automata for tests: a declaration in list order, equations added by
// name, then the automaton built from them, sorted as the equivalence run
// sorts its product or left unsorted for the tests of the composition. The
// builder owns the declaration and every automaton it built: they go with it
// (the automata first, since they took the forest over).
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "automata/b_automaton.h"
#include "forest_builder.h"

struct automaton_builder {
  using names = std::list<std::string>;

  automaton_builder(names states, names nexts, names inputs, names outputs,
                    names locals = {})
      : declaration(std::make_unique<b_autom_dec>(states, nexts, inputs,
                                                  outputs, locals)) {}

  vorbel_manager& manager() { return *declaration->manager_associe(); }
  bdd var(const std::string& name) { return manager().Bdd_var_by_name(name); }
  bdd no(const std::string& name) { return manager().Bdd_not(var(name)); }
  bdd both(const bdd& f, const bdd& g) { return manager().Bdd_and(f, g); }
  Bddexpression* define(const std::string& name, const bdd& f,
                        int user_type = 0) {
    return define_equation(manager(), declaration->wood_associee(), name, f,
                           user_type);
  }

  // Register k starts at initial_values[k], registers past the list at 0.
  b_automaton* build(std::vector<int> initial_values = {}) {
    initial_values.resize(std::max<std::size_t>(initial_values.size(),
                                                declaration->state_var_count) +
                          1);
    built.push_back(std::make_unique<b_automaton>(
        declaration.get(), initial_values.data(), manager().Bdd_one(),
        manager().Bdd_zero()));
    return built.back().get();
  }
  b_automaton* build_sorted(std::vector<int> initial_values = {}) {
    b_automaton* automaton = build(std::move(initial_values));
    automaton->sort();
    return automaton;
  }

  // The same, handed over: it outlives the builder.
  std::unique_ptr<b_automaton> take_sorted(
      std::vector<int> initial_values = {}) {
    build_sorted(std::move(initial_values));
    std::unique_ptr<b_automaton> taken = std::move(built.back());
    built.pop_back();
    return taken;
  }

  // The latest first: the first automaton built holds the forest the others
  // share.
  ~automaton_builder() {
    while (!built.empty()) built.pop_back();
  }
  automaton_builder(const automaton_builder&) = delete;
  automaton_builder& operator=(const automaton_builder&) = delete;

  std::unique_ptr<b_autom_dec> declaration;
  std::vector<std::unique_ptr<b_automaton>> built;
};
