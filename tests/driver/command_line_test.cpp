// What the arguments ask for and the names of the files of a run.
#include "driver/command_line.h"

#include "driver/option_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row of the decision table: the arguments after the program name, the kind expected, and the
// two names and the problem text the request must hold. The last three default to empty, so a row
// that expects no names and no problem can stop after the kind.
struct decision_case {
  std::vector<const char*> arguments;  // without the program name
  command_kind expected;
  std::string name1 = "";
  std::string name2 = "";
  std::string problem = "";
};

// Rebuilds the whole command line, program name first, so that a failing expectation prints the
// row it came from. For example, {"a", "b"} prints the program name followed by " a b".
std::string shown(const std::vector<const char*>& arguments) {
  std::string text = "orvane";
  for (const char* argument : arguments) text += std::string(" ") + argument;
  return text;
}

// Puts the program name in front as argv[0], because read_command_line counts it in argc.
// reference_search stands for the environment value and stays null unless a test passes one.
command_request read(const std::vector<const char*>& arguments,
                     const char* reference_search = nullptr) {
  std::vector<const char*> argv = {"orvane"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return read_command_line(static_cast<int>(argv.size()), argv.data(),
                           reference_search);
}

// The rows trace the order of decisions. -h or -v counts only as the first argument, and
// everything after it is then ignored, even an unknown option. Otherwise options are read up to
// the first argument that is not an option, or up to "--". The next two arguments are the names,
// and any further ones are dropped.
TEST(read_command_line,
     decides_on_the_first_argument_then_reads_options_and_names) {
  const command_kind usage = command_kind::usage_error;
  const command_kind run = command_kind::equivalence_run;
  // An argument with a single dash that is not exactly -h or -v is a name ("-hv", "-zero-init").
  // After the first name, any later "--" argument is refused, unless it follows "--". Missing
  // names give usage with an empty problem. A missing value gives the message without its ", not
  // ..." part. The number checks refuse a sign, an exponent, an empty value, an overflow, and a
  // value past the option's own range: 10001 for --bmc-depth, and 2147483648, one above the
  // largest int, for --bmc-conflicts.
  const std::vector<decision_case> cases = {
      {{}, usage},
      {{"a"}, usage},
      {{"-x"}, usage},
      {{"-h"}, command_kind::help},
      {{"-h", "a", "b"}, command_kind::help},
      {{"-h", "-v"}, command_kind::help},
      {{"--help", "--nonsense"}, command_kind::help},
      {{"-v"}, command_kind::version},
      {{"-v", "a"}, command_kind::version},
      {{"--version", "a", "b"}, command_kind::version},
      {{"a", "-h"}, run, "a", "-h"},
      {{"a", "b"}, run, "a", "b"},
      {{"a", "b", "c"}, run, "a", "b"},
      {{"-hv"}, usage},
      {{"-hv", "b"}, run, "-hv", "b"},
      {{"--zero-init", "a", "-h"}, run, "a", "-h"},
      {{"--limit", "5", "-h", "b"}, run, "-h", "b"},
      {{"a.blif", "dir/b.blif"}, run, "a.blif", "dir/b.blif"},
      {{"a.blif.blif", "b.BLIF"}, run, "a.blif.blif", "b.BLIF"},
      {{".blif", "b"}, run, ".blif", "b"},
      {{"a.v", "b.sv"}, run, "a.v", "b.sv"},
      {{"--", "--a", "--b"}, run, "--a", "--b"},
      {{"--limit", "3", "--", "a", "--b"}, run, "a", "--b"},
      {{"--zero-init", "a"}, usage},
      {{"--zero-init"}, usage},
      {{"--"}, usage},
      {{"--limit", "3"}, usage, "", "", ""},
      {{"--nonsense", "a", "b"}, usage, "", "", "unknown option --nonsense"},
      {{"--nonsense=3", "a", "b"}, usage, "", "", "unknown option --nonsense"},
      {{"-zero-init", "a", "b"}, run, "-zero-init", "a"},
      {{"--limit"},
       usage,
       "",
       "",
       "option --limit needs a whole number (0 or more)"},
      {{"--paths", "-1", "a", "b"},
       usage,
       "",
       "",
       "option --paths needs a whole number (0 or more), not \"-1\""},
      {{"--limit", "1e6", "a", "b"},
       usage,
       "",
       "",
       "option --limit needs a whole number (0 or more), not \"1e6\""},
      {{"--limit=", "a", "b"},
       usage,
       "",
       "",
       "option --limit needs a whole number (0 or more), not \"\""},
      {{"--limit", "99999999999999999999", "a", "b"},
       usage,
       "",
       "",
       "option --limit needs a whole number (0 or more), not "
       "\"99999999999999999999\""},
      {{"--bmc-depth", "10001", "a", "b"},
       usage,
       "",
       "",
       "option --bmc-depth needs a whole number from 0 to 10000, not "
       "\"10001\""},
      {{"--induction-depth"},
       usage,
       "",
       "",
       "option --induction-depth needs a whole number from 0 to 100"},
      {{"--bmc-conflicts", "2147483648", "a", "b"},
       usage,
       "",
       "",
       "option --bmc-conflicts needs a whole number (0 or more), not "
       "\"2147483648\""},
      {{"--zero-init=1", "a", "b"},
       usage,
       "",
       "",
       "option --zero-init takes no value"},
      {{"a", "--zero-init", "b"},
       usage,
       "",
       "",
       "options come before the file names: --zero-init"},
      {{"a", "b", "--limit", "3"},
       usage,
       "",
       "",
       "options come before the file names: --limit"},
      {{"a", "b", "--"},
       usage,
       "",
       "",
       "options come before the file names: --"},
  };
  // All four fields are compared on every row. A usage row with an empty problem therefore also
  // proves that no message was set.
  for (const decision_case& c : cases) {
    const command_request request = read(c.arguments);
    EXPECT_EQ(request.kind, c.expected) << shown(c.arguments);
    EXPECT_EQ(request.name1, c.name1) << shown(c.arguments);
    EXPECT_EQ(request.name2, c.name2) << shown(c.arguments);
    EXPECT_EQ(request.problem, c.problem) << shown(c.arguments);
  }
}

TEST(read_command_line, fills_the_options_given_and_leaves_the_others_unset) {
  // Default-constructed parameters give the values that a request with no options must keep.
  const explore_parameters exploration;
  const prove_parameters prover;
  const command_request none = read({"a", "b"});
  EXPECT_EQ(none.options.exploration.work_limit, exploration.work_limit);
  EXPECT_EQ(none.options.exploration.path_bound, exploration.path_bound);
  EXPECT_FALSE(none.options.free_values);
  EXPECT_FALSE(none.options.exploration.force_reference);
  EXPECT_FALSE(none.options.exploration.show_choice);
  EXPECT_EQ(none.options.prover.bmc_steps, prover.bmc_steps);
  EXPECT_EQ(none.options.prover.bmc_conflicts, prover.bmc_conflicts);
  EXPECT_EQ(none.options.prover.induction_depth, prover.induction_depth);

  // Mixes the "--name value" and "--name=value" forms and sets each count option to a bound of its
  // range.
  const command_request all = read(
      {"--limit", "0", "--paths=12", "--free", "--reference", "--show-search",
       "--bmc-depth", "10000", "--bmc-conflicts=2147483647",
       "--induction-depth", "0", "--limit", "7", "a", "b"});
  ASSERT_EQ(all.kind, command_kind::equivalence_run) << all.problem;
  // --limit is given twice, first 0 and then 7, and the later value overwrites the earlier one.
  EXPECT_EQ(all.options.exploration.work_limit, 7L);  // the last one counts
  EXPECT_EQ(all.options.exploration.path_bound, 12L);
  EXPECT_TRUE(all.options.free_values);
  EXPECT_TRUE(all.options.exploration.force_reference);
  EXPECT_TRUE(all.options.exploration.show_choice);
  // 10000 and 2147483647 are the upper bounds that the table above shows are accepted, while one
  // more is refused.
  EXPECT_EQ(all.options.prover.bmc_steps, 10000);
  EXPECT_EQ(all.options.prover.bmc_conflicts, 2147483647);
  EXPECT_EQ(all.options.prover.induction_depth, 0);
  // Only what was given changed.
  EXPECT_EQ(all.options.exploration.node_limit, exploration.node_limit);
  // No option sets these two fields, so they must still hold their defaults.
  EXPECT_EQ(all.options.prover.candidate_conflicts, prover.candidate_conflicts);
}

TEST(read_command_line,
     forces_the_reference_search_from_the_environment_on_1_only) {
  // Only the exact text "1" counts. "0", the empty string and "yes" all leave the field off.
  for (const char* value : {"1", "0", "", "yes"}) {
    const explore_parameters& exploration =
        read({"a", "b"}, value).options.exploration;
    // The environment sets reference_from_environment, which is a separate field from
    // force_reference. force_reference must stay false, because only the --reference option sets
    // it.
    EXPECT_EQ(exploration.reference_from_environment, std::string(value) == "1")
        << value;
    EXPECT_FALSE(exploration.force_reference) << value;
  }
}

// Expected names pair with derive_file_names, which takes the two names as given on the command
// line.
struct names_case {
  std::string name1;
  std::string name2;
  run_file_names expected;
};

TEST(derive_file_names, joins_the_arguments_beside_the_first_input) {
  // ".blif" is added unless the name already ends in .blif, .v or .sv after a nonempty stem, so
  // ".v" becomes ".v.blif" but ".blif" is kept. The log and result name is the first name with one
  // such ending dropped, then "_", then the second name's last path part with its ending dropped,
  // all placed in the first name's folder. For example, "dir1/a" and "dir2/b" give "dir1/a_b.log".
  // ".blif" has an empty stem, so it gives "_b.log".
  const std::vector<names_case> cases = {
      {"a", "b", {"a.blif", "b.blif", "a_b.log", "a_b.rst"}},
      {"A.x", "b c", {"A.x.blif", "b c.blif", "A.x_b c.log", "A.x_b c.rst"}},
      {"dir1/a",
       "dir2/b",
       {"dir1/a.blif", "dir2/b.blif", "dir1/a_b.log", "dir1/a_b.rst"}},
      {"dir1/a",
       "b",
       {"dir1/a.blif", "b.blif", "dir1/a_b.log", "dir1/a_b.rst"}},
      {"a", "x/y/b", {"a.blif", "x/y/b.blif", "a_b.log", "a_b.rst"}},
      {"/abs/a",
       "/abs/b",
       {"/abs/a.blif", "/abs/b.blif", "/abs/a_b.log", "/abs/a_b.rst"}},
      {"a", "-h", {"a.blif", "-h.blif", "a_-h.log", "a_-h.rst"}},
      {"a.blif.blif",
       "b",
       {"a.blif.blif", "b.blif", "a.blif_b.log", "a.blif_b.rst"}},
      {".blif", "b", {".blif", "b.blif", "_b.log", "_b.rst"}},
      // Verilog files are read as named; the run files drop .v and .sv.
      {"rtl/counter.v",
       "other/counter_wrong.v",
       {"rtl/counter.v", "other/counter_wrong.v",
        "rtl/counter_counter_wrong.log", "rtl/counter_counter_wrong.rst"}},
      {"a.sv", "b.blif", {"a.sv", "b.blif", "a_b.log", "a_b.rst"}},
      {"a.v.blif", "b", {"a.v.blif", "b.blif", "a.v_b.log", "a.v_b.rst"}},
      {".v", "b.v", {".v.blif", "b.v", ".v_b.log", ".v_b.rst"}},
  };
  // Only the log and result checks print the pair, since the two input names can be read from the
  // failure itself.
  for (const names_case& c : cases) {
    const run_file_names names = derive_file_names(c.name1, c.name2);
    EXPECT_EQ(names.first_blif, c.expected.first_blif);
    EXPECT_EQ(names.second_blif, c.expected.second_blif);
    EXPECT_EQ(names.log, c.expected.log) << c.name1 << " " << c.name2;
    EXPECT_EQ(names.result, c.expected.result) << c.name1 << " " << c.name2;
  }
}

// The help must contain an indented continuation line, and its version line must be followed by a
// blank line and the syntax heading.
TEST(message_texts, carry_the_version_string) {
  EXPECT_STREQ(orvane_version, "0.2.0");
  EXPECT_EQ(version_text(), "orvane : version  0.2.0");
  const std::string help = help_text();
  const std::string second_line_end = " version 0.2.0\n\n   syntax:";
  EXPECT_NE(help.find("\n        "), std::string::npos);
  EXPECT_NE(help.find(second_line_end), std::string::npos);
  const std::string usage = usage_text();
  // 16 is the length of the "\n   or ... -h" line that the usage text must end with.
  EXPECT_EQ(usage.substr(usage.size() - 16), "\n   or orvane -h");
}

TEST(message_texts, option_errors_say_the_problem_then_the_syntax) {
  // The problem comes first, on its own line, and then the same syntax block that the usage text
  // shows.
  EXPECT_EQ(option_error_text("unknown option --x"),
            "unknown option --x\n"
            "syntax :\n\n"
            "   orvane [options] <filename1> <filename2>\n\n"
            "   or orvane -v\n\n"
            "   or orvane -h");
}

}  // namespace
