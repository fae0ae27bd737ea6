// The rows of orvane's options, and the texts made from them.
#include "driver/option_table.h"

#include <algorithm>
#include <sstream>

// Built once, on the first call, and kept for the rest of the program. Each row binds an option to
// the field of command_options it sets, through a function that returns that field's address.
// "--free" and "--zero-init" both set free_values, one to true and one to false, so the later of
// the two on a command line wins.
const std::vector<option_row>& option_table() {
  // A help line with its heading stays within the 80 columns of a
  // terminal, where the help goes without a display.
  static const std::vector<option_row> rows = {
      count_option(
          "--limit", 0, no_maximum,
          "the exploration's whole work limit, in steps of\n"
          "its diagrams, in shares that double, the prover\n"
          "taking a turn after each; past it the complete\n"
          "prover decides; 0 = no limit",
          [](command_options& o) { return &o.exploration.work_limit; }),
      count_option(
          "--paths", 0, no_maximum,
          "write at most N PATH blocks in the result file;\n"
          "0 = all of them",
          [](command_options& o) { return &o.exploration.path_bound; }),
      switch_option("--free", true,
                    "registers without an initial value start free, and\n"
                    "signals that nothing drives are free inputs\n"
                    "(by default both are 0, as berkeley-abc assumes)",
                    [](command_options& o) { return &o.free_values; }),
      switch_option("--zero-init", false,
                    "the default: registers without an initial value\n"
                    "and undriven signals are 0",
                    [](command_options& o) { return &o.free_values; }),
      name_option("--top",
                  "the top module of the Verilog files (.v, .sv);\n"
                  "by default each file's only top module",
                  [](command_options& o) { return &o.top_module; }),
      switch_option(
          "--reference", true,
          "always take the reference search (also when\n"
          "ORVANE_REFERENCE_SEARCH=1)",
          [](command_options& o) { return &o.exploration.force_reference; }),
      switch_option(
          "--show-search", true,
          "say on standard error which search was taken,\n"
          "and why",
          [](command_options& o) { return &o.exploration.show_choice; }),
      switch_option("--verbose", true,
                    "say also the search taken, and the engines'\n"
                    "progress in words when standard error is no terminal",
                    [](command_options& o) { return &o.verbose; }),
      // Bounded model checking unrolls the circuit once per step: ten
      // thousand steps of a published circuit already take gigabytes.
      count_option("--bmc-depth", 0, 10000,
                   "the prover's bounded model checking looks N steps\n"
                   "deep before the proofs start",
                   [](command_options& o) { return &o.prover.bmc_steps; }),
      count_option("--bmc-conflicts", 0, no_maximum,
                   "bounded model checking stops at the first depth\n"
                   "whose query takes more than N conflicts",
                   [](command_options& o) { return &o.prover.bmc_conflicts; }),
      // Each step of induction adds a copy of the circuit to every query.
      count_option(
          "--induction-depth", 0, 100,
          "the prover tries induction over 1 to N steps\n"
          "before property-directed reachability takes over",
          [](command_options& o) { return &o.prover.induction_depth; }),
      switch_option("--certificate", true,
                    "write the product as an AIGER model NAME1_NAME2.aig\n"
                    "and, for orvane-check, a witness circuit of an\n"
                    "equivalence (NAME1_NAME2.witness.aig) or the trace\n"
                    "of a difference (NAME1_NAME2.cex)",
                    [](command_options& o) { return &o.certificate; }),
      switch_option("--stats", true,
                    "print on standard error each prover engine's SAT\n"
                    "calls, conflicts, classes, depth and seconds",
                    [](command_options& o) { return &o.prover.stats; }),
  };
  return rows;
}

// A default command_options is built here only so that the row's field can show its type. For an
// int field the row's maximum is cut to the largest int, so that a bound beyond what the field can
// hold is never reported.
long option_maximum(const option_row& row) {
  command_options defaults;
  const option_field field = row.field(defaults);
  if (std::holds_alternative<int*>(field))
    return std::min<long>(row.maximum, std::numeric_limits<int>::max());
  return row.maximum;
}

// A row without a value name gives its bare name. Any other row gives its name, a space and the
// value name.
std::string option_heading(const option_row& row) {
  return row.value_name.empty() ? row.name : row.name + " " + row.value_name;
}

namespace {

// Turns the default found in a field into words. A bool reads "on" when the default equals the
// value the row's switch sets. So with free_values false by default, "--free" (sets true) reads
// "off" and "--zero-init" (sets false) reads "on". An empty string reads "none".
struct default_text {
  const option_row& row;
  std::string operator()(const bool* value) const {
    return *value == row.switch_sets ? "on" : "off";
  }
  std::string operator()(const int* value) const {
    return std::to_string(*value);
  }
  std::string operator()(const long* value) const {
    return std::to_string(*value);
  }
  std::string operator()(const std::string* value) const {
    return value->empty() ? "none" : *value;
  }
};

}  // namespace

// The value is read from a freshly built command_options, so it shows the built-in default and
// never a value parsed from the command line.
std::string option_default_text(const option_row& row) {
  command_options defaults;
  return std::visit(default_text{row}, row.field(defaults));
}

// Every help line of a row comes out on its own line. The first starts with six spaces, the
// heading and " : ", and each later line starts with as many spaces instead, so the help text
// stays in one column. A blank line follows every row.
std::string options_help_text(const std::vector<option_row>& rows) {
  const std::string indent = "      ";
  std::string text;
  for (const option_row& row : rows) {
    const std::string heading = indent + option_heading(row) + " : ";
    const std::string continued(heading.size(), ' ');
    std::istringstream lines(row.help);
    std::string line;
    bool first = true;
    // getline drops the line ends, and a final "\n" in the help adds no empty line. A row with
    // empty help prints no heading at all, only its blank line.
    while (std::getline(lines, line)) {
      text += (first ? heading : continued) + line + "\n";
      first = false;
    }
    text += "\n";
  }
  return text;
}
