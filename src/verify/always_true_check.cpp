// Breadth-first exploration of the reachable states of an automaton, one
// state at a time, checking that one output is 1 on every transition.
//
// Each queued entry is the whole path from the initial state to the state it
// ends in. A transition whose output values allow the watched output to be 0
// is written to the result file as a numbered path; its target is not
// explored. The case arrays of one state grow as the evaluation needs, so no
// state is too wide to check.
#include "always_true_check.h"

#include "exploration_progress.h"
#include "fsm_context.h"

#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <vector>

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

    bdd reached = manager->Bdd_zero();
    std::vector<bdd> conds;
    std::vector<bdd> nexts;
    std::vector<bdd> outs;

    const std::string watched = automaton->nom_output(output_index);
    result << "CHECK PROPERTY: " << watched << " IS ALWAYS TRUE" << "\n\n";
    result.flush();

    const std::clock_t start = std::clock();
    const bdd property = manager->Bdd_var_by_name(watched);

    std::deque<FSM_context> queue;
    FSM_context initial;
    initial.define_manager(manager);
    initial.add_state(automaton->bdd_etat_init());
    queue.push_back(initial);

    int verdict = 1;
    int bad_count = 0;
    int state_count = 0;
    exploration_progress progress;
    while (!queue.empty()) {
        const FSM_context front = queue.front();
        queue.pop_front();
        progress.update(state_count, queue.size(), front.inputs.size());
        bdd state = front.last_state();
        const int n = automaton->evaluation_etats_suivants(state, conds, nexts, outs);
        for (int k = 0; k < n; ++k) {
            const bool violates = manager->Bdd_imply(property, outs[k]) == 0;
            const bool fresh = !violates && manager->Bdd_imply(nexts[k], reached) == 0;
            // Transitions into states already reached leave no trace, so
            // their path is never built.
            if (!violates && !fresh)
                continue;
            FSM_context extended = front;
            extended.add_trans(conds[k], outs[k], nexts[k]);
            if (violates) {
                ++bad_count;
                if (bad_count == 1 && first_violation != nullptr)
                    *first_violation = extended;
                write_violation(result, bad_count, extended);
                verdict = 0;
            } else {
                queue.push_back(extended);
                reached = manager->Bdd_or(reached, nexts[k]);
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
