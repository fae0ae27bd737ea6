// Argument decision, message texts and file-name derivation of the driver.
#include "driver/command_line.h"

#include "driver/option_table.h"
#include "verilog/verilog_names.h"

const char* const orvane_version = "0.2.0";

command_request read_command_line(int argc, const char* const* argv,
                                  const char* reference_search) {
  command_request request;
  // With no arguments at all, the request stays a usage_error with an empty problem, which selects
  // usage_text rather than option_error_text.
  if (argc < 2) return request;
  const std::string first = argv[1];
  if (first == "-h" || first == "--help") {
    request.kind = command_kind::help;
    return request;
  }
  if (first == "-v" || first == "--version") {
    request.kind = command_kind::version;
    return request;
  }
  // Options are read starting at argv[1]. reading.first_name is the index of the first argument
  // after them.
  options_reading reading =
      read_options(argc, argv, 1, reference_search, option_table());
  if (!reading.problem.empty()) {
    request.problem = reading.problem;
    return request;
  }
  // Fewer than two names left is a usage error with an empty problem. For example, "orvane
  // --verbose a" leaves only one name.
  if (argc - reading.first_name < 2) return request;
  request.kind = command_kind::equivalence_run;
  request.options = reading.options;
  request.name1 = argv[reading.first_name];
  request.name2 = argv[reading.first_name + 1];
  return request;
}

std::string usage_text() {
  return std::string("missing input filename in parameter !\n") +
         "syntax :\n\n" + "   orvane <filename1> <filename2>\n\n" +
         "   or orvane -v\n\n" + "   or orvane -h";
}

std::string option_error_text(const std::string& problem) {
  return problem + "\n" + "syntax :\n\n" +
         "   orvane [options] <filename1> <filename2>\n\n" +
         "   or orvane -v\n\n" + "   or orvane -h";
}

std::string help_text() {
  return std::string(
             "        orvane: check the equivalence of blif automata\n") +
         "        sequential equivalence checker, version " + orvane_version +
         "\n\n   syntax:\n\n" + "         orvane <filename1> <filename2>\n\n" +
         "         or orvane -v\n\n" + "         or orvane -h\n\n" +
         "   options:\n\n" + "      -h : this help\n\n" +
         "      -v : version\n\n" +
         "      --help, --version : the same as -h, -v\n\n" +
         "      before the file names (a name may end in .blif):\n\n" +
         options_help_text(option_table());
}

std::string version_text() {
  return std::string("orvane : version  ") + orvane_version;
}

namespace {

// Returns the text after the last '/', so "dir2/b" gives "b". A path without a slash is returned
// unchanged.
std::string last_folder_component(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

namespace {

// The file a circuit is read from: a Verilog file as named, else the BLIF
// file of the name.
std::string circuit_file(const std::string& argument) {
  // circuit_name strips ".blif" before it is added back, so "a" and "a.blif" both give "a.blif".
  return is_verilog_argument(argument) ? argument
                                       : circuit_name(argument) + ".blif";
}

// What the names of the run files take from an argument.
std::string run_file_stem(const std::string& argument) {
  return is_verilog_argument(argument) ? verilog_stem(argument)
                                       : circuit_name(argument);
}

}  // namespace

run_file_names derive_file_names(const std::string& argument1,
                                 const std::string& argument2) {
  // Only the second stem loses its folders. For example, "x.blif" and "y/z.blif" give "x_z", hence
  // "x_z.log" and "x_z.rst".
  const std::string joined = run_file_stem(argument1) + "_" +
                             last_folder_component(run_file_stem(argument2));
  return run_file_names{circuit_file(argument1), circuit_file(argument2),
                        joined + ".log", joined + ".rst"};
}
