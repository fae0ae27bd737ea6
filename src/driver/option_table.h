// The options of the command line as one table: each row names an option,
// the kind and range of its value, its line of help and the field of
// command_options its value goes to. Reading the options, their range
// checks, the help text and the defaults shown all come from the rows;
// adding an option is adding a row (and its row in the README's table,
// which a test holds against this one).
#pragma once

#include "driver/command_options.h"

#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

// What follows an option: nothing (a switch), a whole number, or a name.
enum class option_value { none, count, name };

// The field of command_options an option sets.
using option_field = std::variant<bool*, int*, long*, std::string*>;

struct option_row {
  std::string name;  // "--limit"
  option_value value = option_value::none;
  std::string value_name;  // "N" in the help; empty for a switch
  // A count's range; the largest the field holds caps `maximum`.
  long minimum = 0;
  long maximum = 0;
  bool switch_sets = true;  // the value a switch gives its field
  // Lines of help separated by '\n', laid out beside the option's name.
  std::string help;
  std::function<option_field(command_options&)> field;
};

// A count that may be as large as its field holds.
constexpr long no_maximum = std::numeric_limits<long>::max();

// A row for each kind of value. `field` returns the address of the field
// in the command_options it is given, for instance
//   [](command_options& o) { return &o.exploration.work_limit; }
template <class field_of>
std::function<option_field(command_options&)> field_access(field_of field) {
  return [field](command_options& o) -> option_field { return field(o); };
}

template <class field_of>
option_row switch_option(const std::string& name, bool sets,
                         const std::string& help, field_of field) {
  return {name, option_value::none, "", 0, 0, sets, help, field_access(field)};
}

template <class field_of>
option_row count_option(const std::string& name, long minimum, long maximum,
                        const std::string& help, field_of field) {
  return {name, option_value::count, "N", minimum, maximum, true,
          help, field_access(field)};
}

template <class field_of>
option_row name_option(const std::string& name, const std::string& help,
                       field_of field) {
  return {name, option_value::name, "NAME", 0, 0, true,
          help, field_access(field)};
}

// The options of orvane, in the order the help lists them.
const std::vector<option_row>& option_table();

// The largest value a count option takes: its maximum, or less when its
// field holds less.
long option_maximum(const option_row& row);

// "--limit N", "--zero-init": the option as the help and the README show it.
std::string option_heading(const option_row& row);

// The value an option has when it is not given: a count's number, "on" or
// "off" for a switch (on when its field already holds what it sets), a
// name's text ("none" when empty).
std::string option_default_text(const option_row& row);

// The options' part of the help text: each option's heading and its help
// lines, continued under the first, a blank line after each.
std::string options_help_text(const std::vector<option_row>& rows);
