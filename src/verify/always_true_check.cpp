// Breadth-first exploration of the reachable states of an automaton, one
// state at a time, checking that one output is 1 on every transition.
//
// Each queued entry is the path from the initial state to the state it ends
// in, sharing its beginning with the path of the state it was found from. A
// transition whose output values allow the watched output to be 0 is written
// to the result file as a numbered path; its target is not explored. A state
// may have any number of successor cases; the input condition of a case is
// built only for the transitions that are written or queued.
#include "always_true_check.h"

#include "exploration_progress.h"
#include "fsm_context.h"
#include "reached_states.h"
#include "shared_path.h"

#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>

namespace {

const char* const path_separator = "-----------------------------------------------";

void write_violation(std::ostream& result, int bad_count, const FSM_context& path)
{
    result << "PATH: " << bad_count << '\n';
    path.print(result, 0);
    result << '\n' << path_separator << '\n';
    result.flush();
}

}  // namespace

int check_always_true_property(std::ostream& result, b_automaton* automaton,
                               int output_index, FSM_context* first_violation)
{
    vorbel_manager* manager = automaton->manager_associe();
    automaton->wood_associee()->compute_dates();

    reached_states reached(manager, automaton->state_var_count);

    const std::string watched = automaton->nom_output(output_index);
    result << "CHECK PROPERTY: " << watched << " IS ALWAYS TRUE" << "\n\n";
    result.flush();

    const std::clock_t start = std::clock();
    const bdd property = manager->Bdd_var_by_name(watched);

    std::deque<shared_path> queue;
    queue.emplace_back(manager, automaton->bdd_etat_init());

    int verdict = 1;
    int bad_count = 0;
    int state_count = 0;
    exploration_progress progress;
    successor_cases cases;
    // A transition that keeps the property into a state reached before the
    // state it leaves was expanded leaves no trace: evaluation need not
    // even tell such cases apart.
    const auto leaves_no_trace = [&](const bdd& next, const bdd& outputs) {
        return manager->Bdd_imply(property, outputs) != 0 && reached.includes(next);
    };
    while (!queue.empty()) {
        const shared_path front = queue.front();
        queue.pop_front();
        progress.update(state_count, queue.size(), front.step_count());
        automaton->successors(front.last_state(), cases, leaves_no_trace);
        const int n = cases.count();
        for (int k = 0; k < n; ++k) {
            const bdd& next = cases.nexts[k];
            const bdd& outputs = cases.outs[k];
            const bool violates = manager->Bdd_imply(property, outputs) == 0;
            // Transitions into states already reached leave no trace, so
            // neither their condition nor their path is ever built.
            if (!violates && reached.includes(next))
                continue;
            const shared_path extended(front, cases.condition(manager, k), outputs, next);
            if (violates) {
                ++bad_count;
                const FSM_context path = extended.context();
                if (bad_count == 1 && first_violation != nullptr)
                    *first_violation = path;
                write_violation(result, bad_count, path);
                verdict = 0;
            } else {
                queue.push_back(extended);
                reached.add(next);
                ++state_count;
            }
        }
    }

    progress.finish();
    const std::clock_t end = std::clock();
    const long seconds = static_cast<long>((end - start) / CLOCKS_PER_SEC);
    result << "EXPLORATION TERMINATED IN " << seconds << " SECONDS," << " COVERING "
           << state_count << " REAL STATES:" << '\n';
    result << "   ==> FINDING " << bad_count << " BAD CASES... " << '\n';
    result.flush();
    return verdict;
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
