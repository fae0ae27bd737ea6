// Small automata for the property check tests: a declaration in list order,
// equations added by name, then the record, sorted like the equivalence run
// sorts its product.
#pragma once

#include "b_automaton.h"

#include <list>
#include <string>
#include <vector>

struct automaton_builder {
    using names = std::list<std::string>;

    automaton_builder(names states, names nexts, names inputs, names outputs,
                      names locals = {})
    {
        declaration = new b_autom_dec(states, nexts, inputs, outputs, locals);
    }

    vorbel_manager& manager() { return *declaration->manager_associe(); }
    bdd var(const std::string& name) { return manager().Bdd_var_by_name(name); }
    bdd no(const std::string& name) { return manager().Bdd_not(var(name)); }
    void define(const std::string& name, const bdd& f)
    {
        new Bddexpression(name, declaration->wood_associee(), var(name), f, 0, 0);
    }
    b_automaton* build(std::vector<int> initial_values = {})
    {
        initial_values.push_back(0);
        b_automaton* automaton = new b_automaton(declaration, initial_values.data(),
                                                 manager().Bdd_one(), manager().Bdd_zero());
        automaton->sort();
        return automaton;
    }

    b_autom_dec* declaration;
};
