// The command line of orvane: what the arguments ask for, the texts of the
// help, version and usage messages, and the file names a run derives from
// its two arguments.
#pragma once

#include <string>

// The version of the program, shown by "orvane -v" and in the help text.
extern const char* const orvane_version;

enum class command_kind { usage_error, help, version, equivalence_run };

// Decided on the first argument: "-h" and "-v" win whatever follows; a
// single other argument, or none, is a usage error; two or more start a run
// on the first two.
command_kind decide_command(int argc, const char* const* argv);

std::string usage_text();
std::string help_text();
std::string version_text();

// The files of one run, derived from the two arguments given without
// extension.
struct run_file_names {
    std::string first_blif;   // name1.blif
    std::string second_blif;  // name2.blif
    std::string log;          // name1_name2.log
    std::string result;       // name1_name2.rst
};

// Inputs are the arguments plus ".blif". The log and result files are named
// name1 + "_" + name2 with ".log" and ".rst", where only the last folder
// component of name2 is used, so that both land beside the first input
// (dir1/a and dir2/b give dir1/a_b.log) instead of in a folder that does
// not exist.
run_file_names derive_file_names(const std::string& name1, const std::string& name2);
