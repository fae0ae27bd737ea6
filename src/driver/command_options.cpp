// Reading the options of the command line, row by row of the option table,
// and the names that follow them.
#include "driver/command_options.h"

#include "driver/option_table.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const std::string blif_extension = ".blif";

// A whole number, digits only, that fits a long.
bool read_whole_number(const std::string& text, long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  errno = 0;
  value = std::strtol(text.c_str(), nullptr, 10);
  return errno == 0;
}

// What an option's value must be, as the usage error says it.
std::string wanted_value(const option_row& row) {
  if (row.value == option_value::name) return "a name";
  if (row.maximum == no_maximum)
    return "a whole number (" + std::to_string(row.minimum) + " or more)";
  return "a whole number from " + std::to_string(row.minimum) + " to " +
         std::to_string(row.maximum);
}

const option_row* find_row(const std::vector<option_row>& table,
                           const std::string& name) {
  for (const option_row& row : table)
    if (row.name == name) return &row;
  return nullptr;
}

// Stores an option's value in its field; false when the value is not one
// the row takes.
struct value_store {
  const option_row& row;
  const std::string& text;

  bool operator()(bool* field) const {
    *field = row.switch_sets;
    return true;
  }
  bool operator()(int* field) const {
    long number = 0;
    if (!in_range(number)) return false;
    *field = static_cast<int>(number);
    return true;
  }
  bool operator()(long* field) const { return in_range(*field); }
  bool operator()(std::string* field) const {
    // A value that looks like an option is most likely a forgotten name.
    if (text.empty() || text.compare(0, 2, "--") == 0) return false;
    *field = text;
    return true;
  }

  bool in_range(long& number) const {
    long read = 0;
    if (!read_whole_number(text, read) || read < row.minimum ||
        read > option_maximum(row))
      return false;
    number = read;
    return true;
  }
};

bool starts_as_option(const char* argument) {
  return std::strncmp(argument, "--", 2) == 0;
}

}  // namespace

options_reading read_options(int argc, const char* const* argv, int first,
                             const char* reference_search,
                             const std::vector<option_row>& table) {
  options_reading reading;
  command_options& options = reading.options;
  options.exploration.reference_from_environment =
      reference_search != nullptr && std::strcmp(reference_search, "1") == 0;

  int next = first;
  while (next < argc && starts_as_option(argv[next])) {
    const std::string argument = argv[next++];
    if (argument == "--") break;
    // "--name value" or "--name=value".
    const std::string::size_type equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const bool value_attached = equals != std::string::npos;

    const option_row* row = find_row(table, name);
    if (row == nullptr) {
      reading.problem = "unknown option " + name;
      return reading;
    }
    std::string value;
    if (row->value == option_value::none) {
      if (value_attached) {
        reading.problem = "option " + name + " takes no value";
        return reading;
      }
    } else if (value_attached) {
      value = argument.substr(equals + 1);
    } else if (next < argc) {
      value = argv[next++];
    } else {
      reading.problem = "option " + name + " needs " + wanted_value(*row);
      return reading;
    }
    const option_field field = row->field(options);
    assert((row->value == option_value::none) ==
           std::holds_alternative<bool*>(field));
    if (!std::visit(value_store{*row, value}, field)) {
      reading.problem = "option " + name;
      reading.problem +=
          " needs " + wanted_value(*row) + ", not \"" + value + "\"";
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
