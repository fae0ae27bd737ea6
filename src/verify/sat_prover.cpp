// The adapter from prove_always_true to the check's past_limit_answer.
#include "sat_prover.h"

#include "prove.h"
#include "run_interruption.h"

#include <cctype>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// The prover's line on a terminal: rewritten as the engine or its depth
// changes, erased when the object goes (also when a signal unwinds).
class prover_line {
public:
    prover_line() : terminal_(isatty(STDERR_FILENO) != 0) {}
    ~prover_line() { write(""); }
    prover_line(const prover_line&) = delete;
    prover_line& operator=(const prover_line&) = delete;

    void show(const prove_progress& progress)
    {
        write("prover: " + progress.engine + ", depth " + std::to_string(progress.depth));
    }

private:
    void write(const std::string& text)
    {
        if (!terminal_ || (text.empty() && shown_ == 0))
            return;
        std::string line = "\r" + text;
        if (text.size() < shown_)
            line += std::string(shown_ - text.size(), ' ') + "\r" + text;
        std::cerr << line << std::flush;
        shown_ = text.size();
    }

    bool terminal_;
    std::size_t shown_ = 0;
};

// "bounded model checking" -> "BOUNDED MODEL CHECKING", in the result
// file's capitals.
std::string in_capitals(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

past_limit_answer run_prover(b_automaton& automaton, int output_index)
{
    prover_line line;
    const prove_outcome outcome = prove_always_true(
        automaton, prove_parameters(),
        [&line](const prove_progress& progress) {
            throw_if_interrupted();
            line.show(progress);
        },
        output_index);
    past_limit_answer answer;
    answer.holds = outcome.always_true;
    answer.method = in_capitals(outcome.method);
    answer.depth = outcome.depth;
    if (answer.holds)
        return answer;
    // The automaton's inputs come first among the free signals, in order;
    // signals read but never defined, which follow, have no input to name.
    vorbel_manager* manager = automaton.manager_associe();
    const std::size_t input_count = automaton.input_names.size();
    for (const std::vector<bool>& step : outcome.steps) {
        input_values values;
        for (std::size_t j = 0; j < input_count && j < step.size(); ++j)
            values.emplace_back(manager->Name_var_by_index(outcome.free_signals[j]), step[j]);
        answer.steps.push_back(std::move(values));
    }
    return answer;
}

}  // namespace

past_limit_prover sat_prover()
{
    return run_prover;
}
