// Entry point of orvane: decides what the command line asks for and hands
// a run to start_equivalence_run. Every path ends with an explicit exit code.
#include "command_line.h"
#include "message_window.h"
#include "run_start.h"

#include <cstdlib>

namespace {
constexpr int message_width = 80;
}

int main(int argc, char** argv)
{
    const command_request request =
        read_command_line(argc, argv, std::getenv("ORVANE_REFERENCE_SEARCH"));
    switch (request.kind) {
    case command_kind::help:
        fl_show_Smessages(help_text());
        std::exit(EXIT_SUCCESS);
    case command_kind::version:
        fl_show_Smessages(version_text());
        std::exit(EXIT_SUCCESS);
    case command_kind::usage_error:
        fl_show_Sbigmessages(request.problem.empty() ? usage_text()
                                                     : option_error_text(request.problem),
                             message_width);
        std::exit(EXIT_FAILURE);
    case command_kind::equivalence_run:
        start_equivalence_run(derive_file_names(request.name1, request.name2),
                              request.options);
    }
    return EXIT_FAILURE;
}
