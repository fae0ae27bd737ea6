// Reading the options of the command line and the names that follow them.
#include "command_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const std::string blif_extension = ".blif";

// A whole number of 0 or more, digits only, that fits a long.
bool read_count(const std::string& text, long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  errno = 0;
  value = std::strtol(text.c_str(), nullptr, 10);
  return errno == 0;
}

// The options that take a count, and where each goes.
std::optional<long>* count_field(command_options& options,
                                 const std::string& name) {
  if (name == "--limit") return &options.work_limit;
  if (name == "--paths") return &options.path_bound;
  return nullptr;
}

bool* switch_field(command_options& options, const std::string& name) {
  if (name == "--free") return &options.free_values;
  if (name == "--zero-init") return &options.zero_init;
  if (name == "--reference") return &options.force_reference;
  if (name == "--show-search") return &options.show_search;
  return nullptr;
}

bool starts_as_option(const char* argument) {
  return std::strncmp(argument, "--", 2) == 0;
}

}  // namespace

options_reading read_options(int argc, const char* const* argv, int first,
                             const char* reference_search) {
  options_reading reading;
  command_options& options = reading.options;
  options.force_reference =
      reference_search != nullptr && std::strcmp(reference_search, "1") == 0;

  int next = first;
  while (next < argc && starts_as_option(argv[next])) {
    const std::string argument = argv[next++];
    if (argument == "--") break;
    // "--name value" or "--name=value".
    const std::string::size_type equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const bool value_attached = equals != std::string::npos;

    if (bool* field = switch_field(options, name)) {
      if (value_attached) {
        reading.problem = "option " + name + " takes no value";
        return reading;
      }
      *field = true;
    } else if (std::optional<long>* count = count_field(options, name)) {
      std::string value;
      if (value_attached)
        value = argument.substr(equals + 1);
      else if (next < argc)
        value = argv[next++];
      else {
        reading.problem =
            "option " + name + " needs a whole number (0 or more)";
        return reading;
      }
      long number = 0;
      if (!read_count(value, number)) {
        reading.problem = "option " + name;
        reading.problem +=
            " needs a whole number (0 or more), not \"" + value + "\"";
        return reading;
      }
      *count = number;
    } else {
      reading.problem = "unknown option " + name;
      return reading;
    }
  }
  reading.first_name = next;
  // An option after the first name would be taken as a name or ignored,
  // and the run would not be the one asked for: it is refused.
  const bool ended_by_marker =
      next > first && std::strcmp(argv[next - 1], "--") == 0;
  for (int later = next + 1; !ended_by_marker && later < argc; ++later)
    if (starts_as_option(argv[later])) {
      reading.problem =
          "options come before the file names: " + std::string(argv[later]);
      break;
    }
  return reading;
}

std::string circuit_name(const std::string& argument) {
  if (argument.size() >= blif_extension.size() &&
      argument.compare(argument.size() - blif_extension.size(),
                       blif_extension.size(), blif_extension) == 0)
    return argument.substr(0, argument.size() - blif_extension.size());
  return argument;
}
