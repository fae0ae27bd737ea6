// The option table: the kinds of value an option may take, read, checked
// and laid out in the help from rows alone, and the program's own rows.
#include "driver/option_table.h"

#include "driver/command_line.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the name option of the test table puts its value.
std::string top_model;

// A table with a switch that clears its field (as an option that undoes a
// default would), a count of a narrow range and a name.
const std::vector<option_row>& test_table() {
  static const std::vector<option_row> rows = {
      switch_option("--zero", false, "start at 0",
                    [](command_options& o) { return &o.free_values; }),
      switch_option("--free", true, "start free",
                    [](command_options& o) { return &o.free_values; }),
      count_option("--depth", 1, 9, "look N steps deep\nat most",
                   [](command_options& o) { return &o.prover.bmc_steps; }),
      name_option("--top", "the model to check",
                  [](command_options&) { return &top_model; }),
  };
  return rows;
}

options_reading read(const std::vector<const char*>& arguments) {
  top_model.clear();
  return read_options(static_cast<int>(arguments.size()), arguments.data(), 0,
                      nullptr, test_table());
}

const int default_depth = prove_parameters().bmc_steps;

struct reading_case {
  std::vector<const char*> arguments;
  std::string problem;
  bool free_values = false;
  int depth = default_depth;
  std::string top = "";
};

TEST(option_table, reads_every_kind_of_value_from_its_row) {
  const std::vector<reading_case> cases = {
      {{"--zero", "a", "b"}, "", false},
      {{"--zero", "--free", "a", "b"}, "", true},
      {{"--free", "--zero", "a", "b"}, "", false},
      {{"--free=1", "a", "b"}, "option --free takes no value"},
      {{"--depth", "9", "a", "b"}, "", false, 9},
      {{"--depth=1", "a", "b"}, "", false, 1},
      {{"--depth", "0", "a", "b"},
       "option --depth needs a whole number from 1 to 9, not \"0\""},
      {{"--depth", "10", "a", "b"},
       "option --depth needs a whole number from 1 to 9, not \"10\""},
      {{"--depth"}, "option --depth needs a whole number from 1 to 9"},
      {{"--top", "core", "a", "b"}, "", false, default_depth, "core"},
      {{"--top=a b", "a", "b"}, "", false, default_depth, "a b"},
      {{"--top"}, "option --top needs a name"},
      {{"--top=", "a", "b"}, "option --top needs a name, not \"\""},
      {{"--top", "--zero", "a", "b"},
       "option --top needs a name, not \"--zero\""},
      {{"--limit", "3", "a", "b"}, "unknown option --limit"},
  };
  for (const reading_case& c : cases) {
    const options_reading reading = read(c.arguments);
    const std::string shown = c.arguments[0];
    EXPECT_EQ(reading.problem, c.problem) << shown;
    if (!c.problem.empty()) continue;
    EXPECT_EQ(reading.options.free_values, c.free_values) << shown;
    EXPECT_EQ(reading.options.prover.bmc_steps, c.depth) << shown;
    EXPECT_EQ(top_model, c.top) << shown;
  }
}

TEST(option_table, shows_defaults_and_lays_out_the_help_from_the_rows) {
  const std::vector<option_row>& rows = test_table();
  EXPECT_EQ(option_default_text(rows[0]), "on");
  EXPECT_EQ(option_default_text(rows[1]), "off");
  EXPECT_EQ(option_default_text(rows[2]),
            std::to_string(prove_parameters().bmc_steps));
  EXPECT_EQ(option_default_text(rows[3]), "none");
  EXPECT_EQ(options_help_text(rows),
            "      --zero : start at 0\n\n"
            "      --free : start free\n\n"
            "      --depth N : look N steps deep\n"
            "                  at most\n\n"
            "      --top NAME : the model to check\n\n");
}

// Faults a new row could bring: a name taken twice (the second row would
// never be read), a default outside the option's own range, a switch on a
// field that is no flag, a help line too wide for a terminal.
TEST(option_table, rows_of_the_program_are_consistent) {
  std::set<std::string> names;
  for (const option_row& row : option_table()) {
    EXPECT_EQ(row.name.compare(0, 2, "--"), 0) << row.name;
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
    command_options defaults;
    const option_field field = row.field(defaults);
    EXPECT_EQ(row.value == option_value::none,
              std::holds_alternative<bool*>(field))
        << row.name;
    if (row.value == option_value::count) {
      const long value = std::stol(option_default_text(row));
      EXPECT_LE(row.minimum, value) << row.name;
      EXPECT_LE(value, option_maximum(row)) << row.name;
    }
  }
  std::istringstream help(help_text());
  std::string line;
  while (std::getline(help, line)) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
