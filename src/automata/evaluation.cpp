// Ordering an automaton's equations and computing the successors of a state.
//
// Evaluation never touches the automaton's own equations: it simplifies
// working equations (case_split_forest) in the automaton's manager. Starting
// from the equations restricted by the state, it splits a case on one
// implicant f of the first non-constant equation (deepest first, by late
// date) until every equation is a constant; each final case gives an input
// condition, a next state and output values.
//
// The tree of splits is walked depth first, each split undone on the way
// back, so that one set of working equations serves every case, however many
// cases a state has; the final cases are then numbered as a breadth-first
// walk meets them: shallower cases first, the half where the product holds
// before the others.
//
// Every case is restricted by a cube, so that restriction is an exact
// cofactor: a single literal splits into f and not f, while a product of two
// or more literals splits into f, then one case per product of the disjoint
// cover of not f (Bdd_sop_0), in its order. Restricting by the negation of a
// product, which is no cube, would only bound the equations and give wrong
// constants.
#include "b_automaton.h"
#include "case_split_forest.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <sstream>
#include <string>

namespace {

// The cube, over the variables from first_literal on, of the values of the
// equations from first_equation on (count of each) that became constants;
// the others are named in `messages` with `message` and their position.
// The cube is built from its last literal up, each conjunction adding one
// node above the ones before: built from the first, every conjunction would
// copy the whole cube so far.
bdd constant_literals(vorbel_manager* manager, const case_split_forest& equations,
                      int first_equation, int first_literal, int count, const char* message,
                      std::ostream& messages)
{
    std::vector<bdd> literals;
    for (int k = 0; k < count; ++k) {
        if (!equations.has_equation(first_equation + k))
            continue;
        const bdd& member = equations.right_member(first_equation + k);
        const bdd literal = manager->Bdd_var_by_index(first_literal + k);
        if (manager->Bdd_is_tautology(member, 0))
            literals.push_back(manager->Bdd_not(literal));
        else if (manager->Bdd_is_tautology(member, 1))
            literals.push_back(literal);
        else
            messages << message << k << '\n';
    }
    bdd cube = manager->Bdd_one();
    for (auto literal = literals.rbegin(); literal != literals.rend(); ++literal)
        cube = manager->Bdd_and(*literal, cube);
    return cube;
}

void store(std::vector<bdd>& cases, int position, const bdd& value)
{
    if (static_cast<int>(cases.size()) <= position)
        cases.resize(position + 1);
    cases[position] = value;
}

// A case in which every equation is a constant, with its place in the tree
// of splits: the index of the half taken at each split, from the top.
struct final_case {
    std::vector<int> path;
    bdd condition;
    bdd next_state;
    bdd outputs;
    std::string messages;  // "no possible evaluation" lines, written in case order
};

// Cases are numbered breadth first: shallower splits first, and within one
// depth in the order of the halves taken on the way down.
bool in_breadth_first_order(const final_case& a, const final_case& b)
{
    if (a.path.size() != b.path.size())
        return a.path.size() < b.path.size();
    return a.path < b.path;
}

// Walks the tree of splits depth first over one set of working equations,
// undoing each split on the way back, and collects the final cases.
class case_splitter {
public:
    case_splitter(vorbel_manager* manager, case_split_forest& equations, int state_count,
                  int first_output, int output_count)
        : manager_(manager), equations_(equations), state_count_(state_count),
          first_output_(first_output), output_count_(output_count)
    {
    }

    // `constant_prefix`: how many equations of the latest-date order are
    // known constant on this branch.
    void split(const bdd& condition, std::size_t constant_prefix, std::vector<int>& path)
    {
        const bdd f = equations_.next_split(constant_prefix);
        if (manager_->Bdd_is_one_tautologic(f)) {
            finals.push_back(final_case_of(condition, path));
            return;
        }
        // f first, then what lies outside it: not f when f is a literal, the
        // cubes of the disjoint cover of not f otherwise.
        std::list<bdd> halves{f};
        if (manager_->Bdd_is_var(f) || manager_->Bdd_is_negvar(f)) {
            halves.push_back(manager_->Bdd_not(f));
        } else {
            std::list<bdd> outside;
            manager_->Bdd_sop_0(manager_->Bdd_not(f), outside);
            halves.splice(halves.end(), outside);
        }
        int index = 0;
        const std::size_t before_split = equations_.mark();
        for (const bdd& cube : halves) {
            equations_.restrict_by(cube);
            path.push_back(index++);
            split(manager_->Bdd_and(cube, condition), constant_prefix, path);
            path.pop_back();
            equations_.undo_to(before_split);
        }
    }

    std::vector<final_case> finals;

private:
    final_case final_case_of(const bdd& condition, const std::vector<int>& path)
    {
        std::ostringstream messages;
        final_case result;
        result.path = path;
        result.condition = condition;
        result.next_state = constant_literals(manager_, equations_, state_count_, 0,
                                              state_count_,
                                              "no possible evaluation for index ", messages);
        result.outputs = constant_literals(manager_, equations_, first_output_, first_output_,
                                           output_count_,
                                           "no possible evaluation for output index ", messages);
        result.messages = messages.str();
        return result;
    }

    vorbel_manager* manager_;
    case_split_forest& equations_;
    int state_count_;
    int first_output_;
    int output_count_;
};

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
    if (!working_equations || !working_equations->mirrors(*wood))
        working_equations = std::make_shared<case_split_forest>(*wood);
    case_split_forest& equations = *working_equations;
    equations.restart();
    equations.restrict_by(S);
    case_splitter splitter(manager_associe(), equations, state_var_count,
                           2 * state_var_count + input_count, output_count);
    std::vector<int> path;
    splitter.split(manager_associe()->Bdd_one(), 0, path);
    equations.restart();

    std::vector<final_case>& cases = splitter.finals;
    std::stable_sort(cases.begin(), cases.end(), in_breadth_first_order);
    const int count = static_cast<int>(cases.size());
    for (int c = 0; c < count; ++c) {
        std::cerr << cases[c].messages;
        store(conds, c, cases[c].condition);
        store(nexts, c, cases[c].next_state);
        store(outs, c, cases[c].outputs);
    }
    return count;
}
