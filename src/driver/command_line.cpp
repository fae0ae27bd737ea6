// Argument decision, message texts and file-name derivation of the driver.
#include "command_line.h"

#include <cstring>

const char* const orvane_version = "0.2.0";

command_kind decide_command(int argc, const char* const* argv)
{
    if (argc < 2)
        return command_kind::usage_error;
    if (std::strcmp(argv[1], "-h") == 0)
        return command_kind::help;
    if (std::strcmp(argv[1], "-v") == 0)
        return command_kind::version;
    if (argc < 3)
        return command_kind::usage_error;
    return command_kind::equivalence_run;
}

std::string usage_text()
{
    return std::string("missing input filename in parameter !\n")
        + "syntax :\n\n"
        + "   orvane <filename1> <filename2>\n\n"
        + "   or orvane -v\n\n"
        + "   or orvane -h";
}

std::string help_text()
{
    return std::string("        orvane: check the equivalence of blif automata\n")
        + "        sequential equivalence checker, version " + orvane_version
        + "\n\n   syntax:\n\n"
        + "         orvane <filename1> <filename2>\n\n"
        + "         or orvane -v\n\n"
        + "         or orvane -h\n\n"
        + "   options:\n\n"
        + "      -h : this help\n\n"
        + "      -v : version\n\n";
}

std::string version_text()
{
    return std::string("orvane : version  ") + orvane_version;
}

namespace {

std::string last_folder_component(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

run_file_names derive_file_names(const std::string& name1, const std::string& name2)
{
    const std::string joined = name1 + "_" + last_folder_component(name2);
    return run_file_names{name1 + ".blif", name2 + ".blif", joined + ".log", joined + ".rst"};
}
