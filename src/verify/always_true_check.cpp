// The always-true check as a whole: the result file's header, the
// exploration of the reachable states (src/explore/), each violating
// transition written as the path that leads to it, and the summary lines.
#include "always_true_check.h"

#include "exploration.h"
#include "fsm_context.h"

#include <ctime>
#include <fstream>
#include <iostream>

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

// Writes each violation the exploration finds as a numbered path.
class path_writer : public exploration_listener {
public:
    path_writer(std::ostream& result, FSM_context* first_violation)
        : result_(result), first_violation_(first_violation)
    {
    }

    void violation(const shared_path& path) override
    {
        ++bad_count_;
        const FSM_context context = context_of(path);
        if (bad_count_ == 1 && first_violation_ != nullptr)
            *first_violation_ = context;
        write_violation(result_, bad_count_, context);
    }

private:
    std::ostream& result_;
    FSM_context* first_violation_;
    int bad_count_ = 0;
};

}  // namespace

int check_always_true_property(std::ostream& result, b_automaton* automaton,
                               int output_index, FSM_context* first_violation,
                               const explore_parameters& parameters)
{
    const std::string watched = automaton->nom_output(output_index);
    result << "CHECK PROPERTY: " << watched << " IS ALWAYS TRUE" << "\n\n";
    result.flush();

    const std::clock_t start = std::clock();
    path_writer paths(result, first_violation);
    const exploration_outcome found = explore_states(*automaton, watched, parameters, paths);

    const std::clock_t end = std::clock();
    const long seconds = static_cast<long>((end - start) / CLOCKS_PER_SEC);
    result << "EXPLORATION TERMINATED IN " << seconds << " SECONDS," << " COVERING "
           << found.state_count << " REAL STATES:" << '\n';
    result << "   ==> FINDING " << found.bad_count << " BAD CASES... " << '\n';
    result.flush();
    return found.bad_count == 0 ? 1 : 0;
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
