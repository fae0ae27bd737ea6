// Breadth-first exploration of the reachable states of an automaton, one
// state at a time, checking that one output is 1 on every transition.
//
// Each queued entry is the path from the initial state to the state it ends
// in, sharing its beginning with the path of the state it was found from. A
// transition whose output values allow the watched output to be 0 is written
// to the result file as a numbered path; its target is not explored. A state
// may have any number of successor cases; the input condition of a case is
// built only for the transitions that are written or queued.
//
// Most checks hold, and then only the number of states reached is written.
// A counting search runs first: over the composed next-state functions when
// evaluation's cases are their values (register_transition), else over
// cases. It gives up as soon as the property may break, and the full search
// then runs from the start and writes every violating path.
#include "always_true_check.h"

#include "exploration_progress.h"
#include "fsm_context.h"
#include "next_state_evaluation.h"
#include "reached_states.h"
#include "register_transition.h"
#include "shared_path.h"

#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <unordered_set>
#include <utility>

namespace {

const char* const path_separator = "-----------------------------------------------";

FSM_context context_of(const shared_path& path)
{
    FSM_context context;
    context.define_manager(path.manager());
    context.add_state(path.initial_state());
    for (const shared_path::listed_step& step : path.steps())
        context.add_trans(step.input, step.output, step.state);
    return context;
}

void write_violation(std::ostream& result, int bad_count, const FSM_context& path)
{
    result << "PATH: " << bad_count << '\n';
    path.print(result, 0);
    result << '\n' << path_separator << '\n';
    result.flush();
}

// One breadth-first search from the initial state.
//
// A counting search only counts the states reached, and lets evaluation
// stand one case for all those of a split that lead to one new state: the
// order in which states are reached then differs, but not the states, as
// long as every state is a full cube and no transition breaks the property
// or leaves a register without a value. At the first sign of any of these it
// gives up, and the full search, which finds the same first cases as the
// breadth-first order of every case would, runs from the start.
class state_search {
public:
    state_search(b_automaton* automaton, next_state_evaluation& evaluation, const bdd& property,
                 bool counting_only)
        : automaton_(automaton), evaluation_(evaluation),
          manager_(automaton->manager_associe()), property_(property),
          counting_only_(counting_only), reached_(manager_, automaton->state_var_count)
    {
    }

    // False when a counting search gives up.
    bool run(std::ostream& result, FSM_context* first_violation)
    {
        std::deque<shared_path> queue;
        queue.emplace_back(manager_, automaton_->bdd_etat_init());
        exploration_progress progress;
        successor_cases cases;
        const case_filter filter = [this](const bdd& next, const bdd& outputs) {
            return interest(next, outputs);
        };
        while (!queue.empty()) {
            const shared_path front = queue.front();
            queue.pop_front();
            progress.update(state_count, queue.size(), front.step_count());
            evaluation_.successors(front.last_state(), cases, filter);
            if (counting_only_ && (gave_up_ || !cases.messages.empty()))
                return false;
            if (!cases.messages.empty())
                std::cerr << cases.messages;
            const int n = cases.count();
            for (int k = 0; k < n; ++k) {
                const bdd& next = cases.nexts[k];
                const bdd& outputs = cases.outs[k];
                const bool violates = manager_->Bdd_imply(property_, outputs) == 0;
                if (counting_only_) {
                    if (violates)
                        return false;
                    if (reached_.is_member(next))
                        continue;
                    if (!reached_.is_full(next))
                        return false;
                }
                // Transitions into states already reached leave no trace, so
                // neither their condition nor their path is ever built.
                if (!violates && reached_.includes(next))
                    continue;
                const bdd condition =
                    counting_only_ ? manager_->Bdd_one() : cases.condition(manager_, k);
                const shared_path extended(front, condition, outputs, next);
                if (violates) {
                    ++bad_count;
                    const FSM_context path = context_of(extended);
                    if (bad_count == 1 && first_violation != nullptr)
                        *first_violation = path;
                    write_violation(result, bad_count, path);
                } else {
                    queue.push_back(extended);
                    reached_.add(next);
                    ++state_count;
                }
            }
        }
        progress.finish();
        return true;
    }

    int state_count = 0;
    int bad_count = 0;

private:
    // Transitions that keep the property into a state reached before the
    // state they leave was expanded leave no trace; of those into a state
    // not yet reached, only the first counts: it reaches the state, and the
    // others then lead into it again.
    case_interest interest(const bdd& next, const bdd& outputs)
    {
        const bool violates = manager_->Bdd_imply(property_, outputs) == 0;
        if (counting_only_) {
            if (reached_.is_member(next) && !violates)
                return case_interest::none;
            if (violates || !reached_.is_full(next)) {
                gave_up_ = true;
                return case_interest::none;
            }
            return case_interest::any_one;
        }
        if (violates)
            return case_interest::every;
        if (reached_.includes(next))
            return case_interest::none;
        return case_interest::first_only;
    }

    b_automaton* automaton_;
    next_state_evaluation& evaluation_;
    vorbel_manager* manager_;
    bdd property_;
    bool counting_only_;
    reached_states reached_;
    bool gave_up_ = false;
};

// The counting search over the composed next-state functions: the states
// reached, and whether the property held on every transition, without a
// single case. False when the property may break.
bool count_states(register_transition& transition, int& state_count)
{
    std::unordered_set<std::string> reached;
    std::deque<std::pair<std::string, std::size_t>> queue;
    queue.emplace_back(transition.initial_state(), 0);
    exploration_progress progress;
    state_count = 0;
    while (!queue.empty()) {
        const std::pair<std::string, std::size_t> front = std::move(queue.front());
        queue.pop_front();
        progress.update(state_count, queue.size(), front.second);
        const bool kept = transition.expand(front.first, [&](const std::string& state) {
            if (reached.insert(state).second) {
                ++state_count;
                queue.emplace_back(state, front.second + 1);
            }
        });
        if (!kept)
            return false;
    }
    progress.finish();
    return true;
}

}  // namespace

int check_always_true_property(std::ostream& result, b_automaton* automaton,
                               int output_index, FSM_context* first_violation)
{
    vorbel_manager* manager = automaton->manager_associe();
    automaton->wood_associee()->compute_dates();

    const std::string watched = automaton->nom_output(output_index);
    result << "CHECK PROPERTY: " << watched << " IS ALWAYS TRUE" << "\n\n";
    result.flush();

    const std::clock_t start = std::clock();
    const bdd property = manager->Bdd_var_by_name(watched);

    int state_count = 0;
    int bad_count = 0;
    bool counted = false;
    next_state_evaluation evaluation(*automaton);
    if (std::unique_ptr<register_transition> transition =
            register_transition::compose(*automaton, watched)) {
        counted = count_states(*transition, state_count);
    } else {
        state_search counting(automaton, evaluation, property, true);
        counted = counting.run(result, first_violation);
        state_count = counting.state_count;
    }
    if (!counted) {
        state_search full(automaton, evaluation, property, false);
        full.run(result, first_violation);
        state_count = full.state_count;
        bad_count = full.bad_count;
    }

    const std::clock_t end = std::clock();
    const long seconds = static_cast<long>((end - start) / CLOCKS_PER_SEC);
    result << "EXPLORATION TERMINATED IN " << seconds << " SECONDS," << " COVERING "
           << state_count << " REAL STATES:" << '\n';
    result << "   ==> FINDING " << bad_count << " BAD CASES... " << '\n';
    result.flush();
    return bad_count == 0 ? 1 : 0;
}

std::string result_file_failure_text(const std::string& result_file_name)
{
    return "cannot create result file " + result_file_name;
}

int check_always_true_property(std::string result_file_name, b_automaton* automaton,
                               std::list<std::string> /*output_names*/, int output_index)
{
    std::ofstream result(result_file_name);
    if (!result.is_open())
        std::cerr << result_file_failure_text(result_file_name) << std::endl;
    return check_always_true_property(result, automaton, output_index);
}
