// Opening and checking the streams of a run, and the common end of a run.
#include "run_start.h"

#include "equivalence_run.h"
#include "option_wiring.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <unistd.h>

std::string input_open_failure_text(const std::string& blif_name)
{
    return "cannot open input file " + blif_name;
}

std::string log_open_failure_text(const std::string& log_name)
{
    return "cannot create log file " + log_name;
}

std::string log_write_failure_text(const std::string& log_name)
{
    return "cannot write log file " + log_name;
}

std::string result_write_failure_text(const std::string& result_name)
{
    return "cannot write result file " + result_name;
}

std::string out_of_memory_text()
{
    return "ERROR! out of memory: the run needs more memory than the system gives it";
}

namespace {

// The name of the log being written, for the message when writing it fails.
std::string run_log_name;

// Made before it is needed: nothing can be allocated once memory is gone.
std::string out_of_memory_line;

// Written with write(2), which allocates nothing; std::exit then runs the
// run's exit handler, which flushes the log and the result file.
[[noreturn]] void out_of_memory()
{
    std::cout.flush();
    if (::write(STDERR_FILENO, out_of_memory_line.data(), out_of_memory_line.size()) < 0) {
        // Nothing more can be said.
    }
    std::exit(EXIT_FAILURE);
}

}  // namespace

void stop_run_when_memory_runs_out()
{
    out_of_memory_line = out_of_memory_text() + "\n";
    std::set_new_handler(out_of_memory);
}

void end_run(std::ofstream& log, int exit_code)
{
    std::cout.flush();
    if (log.is_open()) {
        log.close();
        if (log.fail()) {
            std::cerr << log_write_failure_text(run_log_name) << std::endl;
            exit_code = EXIT_FAILURE;
        }
    }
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

void start_equivalence_run(const run_file_names& names, const command_options& options)
{
    std::cout << "parsing of " << names.first_blif << " and " << names.second_blif << std::endl;

    std::ifstream first_input(names.first_blif);
    std::ifstream second_input(names.second_blif);
    std::ofstream log(names.log);
    run_log_name = names.log;
    stop_run_when_memory_runs_out();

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

    pass_options_on(options);
    equivalence_run(names.first_blif, names.second_blif, names.result,
                    first_input, second_input, log);
}
