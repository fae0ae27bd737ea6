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
    switch (decide_command(argc, argv)) {
    case command_kind::help:
        fl_show_Smessages(help_text());
        std::exit(EXIT_SUCCESS);
    case command_kind::version:
        fl_show_Smessages(version_text());
        std::exit(EXIT_SUCCESS);
    case command_kind::usage_error:
        fl_show_Sbigmessages(usage_text(), message_width);
        std::exit(EXIT_FAILURE);
    case command_kind::equivalence_run:
        start_equivalence_run(derive_file_names(argv[1], argv[2]));
    }
    return EXIT_FAILURE;
}
