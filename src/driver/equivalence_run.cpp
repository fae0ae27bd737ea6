// Placeholder of the equivalence run for builds without the BLIF reader and
// the property check: it says so on standard error and fails, so that no
// script ever takes it for a verdict.
#include "equivalence_run.h"

#include "run_start.h"

#include <cstdlib>
#include <iostream>

void equivalence_run(const std::string& /*first_blif*/,
                     const std::string& /*second_blif*/,
                     const std::string& /*result_name*/,
                     std::ifstream& first_input,
                     std::ifstream& second_input,
                     std::ofstream& log)
{
    std::cerr << "equivalence checking is not available in this build of orvane" << std::endl;
    first_input.close();
    second_input.close();
    end_run(log, EXIT_FAILURE);
}
