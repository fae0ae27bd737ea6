// Opening and checking the streams of a run, and the common end of a run.
#include "run_start.h"

#include "equivalence_run.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

std::string input_open_failure_text(const std::string& blif_name)
{
    return "cannot open input file " + blif_name;
}

std::string log_open_failure_text(const std::string& log_name)
{
    return "cannot create log file " + log_name;
}

void end_run(std::ofstream& log, int exit_code)
{
    std::cout.flush();
    if (log.is_open())
        log.close();
    std::exit(exit_code);
}

namespace {

// A folder opens as a stream on Linux but reads as nothing: it is no input.
bool readable_input(const std::ifstream& input, const std::string& name)
{
    std::error_code ignored;
    return input.good() && !std::filesystem::is_directory(name, ignored);
}

}  // namespace

void start_equivalence_run(const run_file_names& names)
{
    std::cout << "parsing of " << names.first_blif << " and " << names.second_blif << std::endl;

    std::ifstream first_input(names.first_blif);
    std::ifstream second_input(names.second_blif);
    std::ofstream log(names.log);

    std::string failure;
    if (!readable_input(first_input, names.first_blif))
        failure = input_open_failure_text(names.first_blif);
    else if (!readable_input(second_input, names.second_blif))
        failure = input_open_failure_text(names.second_blif);
    else if (!log.good())
        failure = log_open_failure_text(names.log);
    if (!failure.empty()) {
        std::cerr << failure << std::endl;
        end_run(log, EXIT_FAILURE);
    }

    equivalence_run(names.first_blif, names.second_blif, names.result,
                    first_input, second_input, log);
}
