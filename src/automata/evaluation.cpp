// Ordering an automaton's equations and computing the successors of a state.
//
// Evaluation never touches the automaton's own equations: it simplifies
// working copies of the forest that share the automaton's manager. Starting
// from a copy restricted by the state, it splits a case on one implicant f of
// the first non-constant equation (deepest first, by late date) until every
// equation is a constant; each final case gives an input condition, a next
// state and output values.
//
// Every case is restricted by a cube, so that restriction is an exact
// cofactor: a single literal splits into f and not f, while a product of two
// or more literals splits into f, then one case per product of the disjoint
// cover of not f (Bdd_sop_0), in its order. Restricting by the negation of a
// product, which is no cube, would only bound the equations and give wrong
// constants.
#include "b_automaton.h"

#include <deque>
#include <iostream>
#include <memory>
#include <utility>

namespace {

// A working forest and the input condition under which it holds.
struct evaluation_case {
    std::unique_ptr<Bddexpressionwood> forest;
    bdd condition;
};

// The cube, over the variables from first_literal on, of the values of the
// equations from first_equation on (count of each) that became constants;
// the others are named on standard error with `message` and their position.
bdd constant_literals(Bddexpressionwood& forest, int first_equation, int first_literal,
                      int count, const char* message)
{
    vorbel_manager* manager = forest.manager;
    bdd cube = manager->Bdd_one();
    for (int k = 0; k < count; ++k) {
        const Bddexpression* e = forest.Exp_table()[first_equation + k];
        if (e == nullptr)
            continue;
        const bdd literal = manager->Bdd_var_by_index(first_literal + k);
        if (manager->Bdd_is_tautology(e->bdd_exp, 0))
            cube = manager->Bdd_and(cube, manager->Bdd_not(literal));
        else if (manager->Bdd_is_tautology(e->bdd_exp, 1))
            cube = manager->Bdd_and(cube, literal);
        else
            std::cerr << message << k << std::endl;
    }
    return cube;
}

void store(std::vector<bdd>& cases, int position, const bdd& value)
{
    if (static_cast<int>(cases.size()) <= position)
        cases.resize(position + 1);
    cases[position] = value;
}

}  // namespace

std::list<long> b_automaton::sort()
{
    // exp_ids in ascending order visits the equations as exp(0), exp(1), ...
    for (const long index : wood->exp_ids) {
        Bddexpression* e = wood->Exp_table()[index];
        e->early_date = 0;
        e->setLateDate(0);
    }
    max_date = static_cast<int32_t>(wood->compute_dates());
    return wood->loop_detection();
}

int b_automaton::evaluation_etats_suivants(bdd& S, std::vector<bdd>& conds,
                                           std::vector<bdd>& nexts,
                                           std::vector<bdd>& outs)
{
    std::list<int> kept{1};
    vorbel_manager* manager = manager_associe();
    const int shared_before = wood->common_bdd_manager;
    wood->common_bdd_manager = 1;

    std::deque<evaluation_case> cases;
    {
        auto first = std::make_unique<Bddexpressionwood>(wood);
        first->reduce_expressions(S, kept);
        cases.push_back({std::move(first), manager->Bdd_one()});
    }

    const int S_count = state_var_count;
    const int first_output = 2 * S_count + input_count;
    int count = 0;
    while (!cases.empty()) {
        evaluation_case current = std::move(cases.front());
        cases.pop_front();
        Bddexpressionwood& forest = *current.forest;
        const bdd f = forest.reduce_proposition_by_assertion();

        if (manager->Bdd_is_one_tautologic(f)) {
            store(conds, count, current.condition);
            store(nexts, count,
                  constant_literals(forest, S_count, 0, S_count,
                                    "no possible evaluation for index "));
            store(outs, count,
                  constant_literals(forest, first_output, first_output, output_count,
                                    "no possible evaluation for output index "));
            ++count;
            continue;
        }

        // The halves outside f are copied before f restricts the forest.
        std::list<bdd> outside;
        if (manager->Bdd_is_var(f) || manager->Bdd_is_negvar(f))
            outside.push_back(manager->Bdd_not(f));
        else
            manager->Bdd_sop_0(manager->Bdd_not(f), outside);
        std::vector<evaluation_case> others;
        for (const bdd& m : outside)
            others.push_back({std::make_unique<Bddexpressionwood>(&forest),
                              manager->Bdd_and(m, current.condition)});

        forest.reduce_expressions(f, kept);
        cases.push_back({std::move(current.forest), manager->Bdd_and(f, current.condition)});
        auto cube = outside.begin();
        for (evaluation_case& other : others) {
            other.forest->reduce_expressions(*cube++, kept);
            cases.push_back(std::move(other));
        }
    }

    wood->common_bdd_manager = shared_before;
    return count;
}
