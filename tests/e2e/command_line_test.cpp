// The command line of the real binary without a display: every message
// window writes its text and a line end to standard error. Each case runs
// in a fresh folder and compares standard output, standard error, the exit
// code and every file left in the folder, byte for byte.
#include "orvane_process.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The exact text expected on standard error when fewer than two file names are given: with no
// argument, with one, and when options are followed by a single name. Its syntax lines carry no
// "[options]", unlike option_error below.
const std::string usage =
    "missing input filename in parameter !\n"
    "syntax :\n\n"
    "   orvane <filename1> <filename2>\n\n"
    "   or orvane -v\n\n"
    "   or orvane -h\n";

// The help text, compared byte for byte and ending in an extra empty line. It is expected whenever
// -h or --help comes first, even when -v, file names or an option that lacks its number (--limit)
// follow.
const std::string help =
    "        orvane: check the equivalence of blif automata\n"
    "        sequential equivalence checker, version 0.2.0\n\n"
    "   syntax:\n\n"
    "         orvane <filename1> <filename2>\n\n"
    "         or orvane -v\n\n"
    "         or orvane -h\n\n"
    "   options:\n\n"
    "      -h : this help\n\n"
    "      -v : version\n\n"
    "      --help, --version : the same as -h, -v\n\n"
    "      before the file names (a name may end in .blif):\n\n"
    "      --limit N : the exploration's whole work limit, in steps of\n"
    "                  its diagrams, in shares that double, the prover\n"
    "                  taking a turn after each; past it the complete\n"
    "                  prover decides; 0 = no limit\n\n"
    "      --paths N : write at most N PATH blocks in the result file;\n"
    "                  0 = all of them\n\n"
    "      --free : registers without an initial value start free, and\n"
    "               signals that nothing drives are free inputs\n"
    "               (by default both are 0, as berkeley-abc assumes)\n\n"
    "      --zero-init : the default: registers without an initial value\n"
    "                    and undriven signals are 0\n\n"
    "      --top NAME : the top module of the Verilog files (.v, .sv);\n"
    "                   by default each file's only top module\n\n"
    "      --reference : always take the reference search (also when\n"
    "                    ORVANE_REFERENCE_SEARCH=1)\n\n"
    "      --show-search : say on standard error which search was taken,\n"
    "                      and why\n\n"
    "      --verbose : say also the search taken, and the engines'\n"
    "                  progress in words when standard error is no terminal\n\n"
    "      --bmc-depth N : the prover's bounded model checking looks N steps\n"
    "                      deep before the proofs start\n\n"
    "      --bmc-conflicts N : bounded model checking stops at the first "
    "depth\n"
    "                          whose query takes more than N conflicts\n\n"
    "      --induction-depth N : the prover tries induction over 1 to N "
    "steps\n"
    "                            before property-directed reachability "
    "takes over\n\n"
    "      --certificate : write the product as an AIGER model "
    "NAME1_NAME2.aig\n"
    "                      and, for orvane-check, a witness circuit of an\n"
    "                      equivalence (NAME1_NAME2.witness.aig) or the "
    "trace\n"
    "                      of a difference (NAME1_NAME2.cex)\n\n"
    "      --stats : print on standard error each prover engine's SAT\n"
    "                calls, conflicts, classes, depth and seconds\n\n"
    "\n";

// The version line, compared byte for byte, including the two spaces before the number.
const std::string version = "orvane : version  0.2.0\n";

// The smallest model text. In every case that lays it out, the run ends before a verdict (help,
// version, an option error, a missing partner or an unwritable log), so no case here expects a
// result from it.
const std::string some_blif = ".model m\n.end\n";

// The text for a rejected option: the problem on its own line, then a syntax block that names
// "[options]". It is written to standard error with exit code 1.
std::string option_error(const std::string& problem) {
  return problem +
         "\nsyntax :\n\n   orvane [options] <filename1> <filename2>\n\n"
         "   or orvane -v\n\n   or orvane -h\n";
}

// Folder contents: relative path to file contents; folders end with '/'.
using folder_contents = std::map<std::string, std::string>;

// Walks the folder recursively and keys each entry by its path relative to root. Folders get a
// trailing '/' and an empty value, so an empty folder still shows up and a folder never compares
// equal to an empty file. The std::map keeps the keys sorted, so the listing does not depend on
// the order the walk returns.
folder_contents list_folder(const std::string& root) {
  folder_contents contents;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(root)) {
    const std::string relative =
        std::filesystem::relative(entry.path(), root).string();
    // A folder named like an expected file, such as "a_b.log/", stays distinct from the file
    // "a_b.log".
    if (entry.is_directory())
      contents[relative + "/"] = "";
    else
      contents[relative] = read_file(entry.path().string());
  }
  return contents;
}

// Builds on disk what list_folder would read back. Keys ending in '/' become folders; every other
// key becomes a file whose parent folders are created first.
void lay_out(const std::string& root, const folder_contents& contents) {
  for (const auto& [path, text] : contents) {
    if (path.back() == '/')
      std::filesystem::create_directories(root + "/" + path);
    else {
      // Creating the parents here lets a file key such as "dir1/a.blif" work even without a
      // separate "dir1/" entry; creating folders that already exist is harmless.
      std::filesystem::create_directories(
          std::filesystem::path(root + "/" + path).parent_path());
      write_file(root + "/" + path, text);
    }
  }
}

// One run of the binary: arguments, starting folder contents, and the exact streams, exit code and
// new files expected. The name also becomes the test's name.
struct command_case {
  std::string name;
  std::vector<std::string> arguments;
  folder_contents before;
  std::string standard_output;
  std::string standard_error;
  int exit_code;
  folder_contents after;  // what the folder holds beside `before`
};

// std::map::insert leaves existing keys untouched, so on a duplicate path the entry from `first`
// wins. For example, joining both_inputs with {"a_b.log/", ""} gives three entries.
folder_contents joined(folder_contents first, const folder_contents& second) {
  first.insert(second.begin(), second.end());
  return first;
}

// Lets gtest print a failing parameter as its case name instead of dumping its bytes.
void PrintTo(const command_case& c, std::ostream* out) { *out << c.name; }

class command_line : public testing::TestWithParam<command_case> {};

// The steps run in this order: fill a fresh folder, run the binary in it, then compare all four
// observable results, so one case cannot see files left by another.
TEST_P(command_line, writes_exactly_the_expected_streams_code_and_files) {
  const command_case& c = GetParam();
  scratch_folder folder;
  lay_out(folder.path(), c.before);

  // Each case's arguments are passed as given; the runner named here has no display, so every
  // message reaches standard error.
  const process_outcome outcome =
      run_orvane_headless(c.arguments, folder.path());

  EXPECT_EQ(outcome.standard_output, c.standard_output);
  EXPECT_EQ(outcome.standard_error, c.standard_error);
  EXPECT_EQ(outcome.exit_code, c.exit_code);
  // The whole folder must equal `before` plus `after`. Any extra file, a changed input or a
  // missing expected log fails the case; every log expected here is empty.
  EXPECT_EQ(list_folder(folder.path()), joined(c.before, c.after));
}

// Both inputs present, for cases where the run should stop before opening them.
const folder_contents both_inputs = {{"a.blif", some_blif},
                                     {"b.blif", some_blif}};

// Among the behaviours pinned here: -h and -v count only as the first argument (after a name, "-h"
// becomes the file "-h.blif"). When both inputs are missing, the first is named. A third name is
// ignored. An input that is a folder cannot be opened. The log is named first_second.log beside
// the first input, e.g. "dir1/a" and "dir2/b" give "dir1/a_b.log". A path taken by a folder makes
// the log fail with no file written.
INSTANTIATE_TEST_SUITE_P(
    headless, command_line,
    testing::Values(
        command_case{"no_argument", {}, {}, "", usage, 1, {}},
        command_case{"one_argument", {"a"}, both_inputs, "", usage, 1, {}},
        command_case{"help", {"-h"}, {}, "", help, 0, {}},
        command_case{"help_wins_over_further_arguments",
                     {"-h", "a", "b"},
                     both_inputs,
                     "",
                     help,
                     0,
                     {}},
        command_case{
            "help_wins_over_version", {"-h", "-v"}, {}, "", help, 0, {}},
        command_case{"version", {"-v"}, {}, "", version, 0, {}},
        command_case{"version_wins_over_further_arguments",
                     {"-v", "a", "b"},
                     both_inputs,
                     "",
                     version,
                     0,
                     {}},
        command_case{"help_as_second_argument_is_a_file_name",
                     {"a", "-h"},
                     {{"a.blif", some_blif}},
                     "parsing of a.blif and -h.blif\n",
                     "cannot open input file -h.blif\n",
                     1,
                     {{"a_-h.log", ""}}},
        command_case{"both_inputs_missing_names_the_first",
                     {"a", "b"},
                     {},
                     "parsing of a.blif and b.blif\n",
                     "cannot open input file a.blif\n",
                     1,
                     {{"a_b.log", ""}}},
        command_case{"first_input_missing",
                     {"a", "b"},
                     {{"b.blif", some_blif}},
                     "parsing of a.blif and b.blif\n",
                     "cannot open input file a.blif\n",
                     1,
                     {{"a_b.log", ""}}},
        command_case{"second_input_missing",
                     {"a", "b"},
                     {{"a.blif", some_blif}},
                     "parsing of a.blif and b.blif\n",
                     "cannot open input file b.blif\n",
                     1,
                     {{"a_b.log", ""}}},
        command_case{"third_argument_changes_nothing",
                     {"a", "b", "c"},
                     {{"a.blif", some_blif}},
                     "parsing of a.blif and b.blif\n",
                     "cannot open input file b.blif\n",
                     1,
                     {{"a_b.log", ""}}},
        command_case{"input_that_is_a_folder",
                     {"a", "b"},
                     {{"a.blif", some_blif}, {"b.blif/", ""}},
                     "parsing of a.blif and b.blif\n",
                     "cannot open input file b.blif\n",
                     1,
                     {{"a_b.log", ""}}},
        command_case{"log_that_cannot_be_created",
                     {"a", "b"},
                     joined(both_inputs, {{"a_b.log/", ""}}),
                     "parsing of a.blif and b.blif\n",
                     "cannot create log file a_b.log\n",
                     1,
                     {}},
        command_case{"files_beside_the_first_input_when_both_carry_folders",
                     {"dir1/a", "dir2/b"},
                     {{"dir1/", ""}, {"dir1/a.blif", some_blif}, {"dir2/", ""}},
                     "parsing of dir1/a.blif and dir2/b.blif\n",
                     "cannot open input file dir2/b.blif\n",
                     1,
                     {{"dir1/a_b.log", ""}}},
        command_case{"second_argument_alone_carries_a_folder",
                     {"a", "dir2/b"},
                     {{"a.blif", some_blif}, {"dir2/", ""}},
                     "parsing of a.blif and dir2/b.blif\n",
                     "cannot open input file dir2/b.blif\n",
                     1,
                     {{"a_b.log", ""}}},
        command_case{"long_help", {"--help", "--limit"}, {}, "", help, 0, {}},
        command_case{"long_version",
                     {"--version", "a", "b"},
                     both_inputs,
                     "",
                     version,
                     0,
                     {}},
        command_case{"unknown_option",
                     {"--fast", "a", "b"},
                     both_inputs,
                     "",
                     option_error("unknown option --fast"),
                     1,
                     {}},
        command_case{
            "option_without_its_number",
            {"--limit", "a", "b"},
            both_inputs,
            "",
            option_error(
                "option --limit needs a whole number (0 or more), not \"a\""),
            1,
            {}},
        command_case{"option_outside_its_range",
                     {"--bmc-depth=10001", "a", "b"},
                     both_inputs,
                     "",
                     option_error("option --bmc-depth needs a whole number "
                                  "from 0 to 10000, not \"10001\""),
                     1,
                     {}},
        command_case{
            "option_after_the_names",
            {"a", "b", "--zero-init"},
            both_inputs,
            "",
            option_error("options come before the file names: --zero-init"),
            1,
            {}},
        command_case{"options_without_names",
                     {"--zero-init", "--limit", "3", "a"},
                     both_inputs,
                     "",
                     usage,
                     1,
                     {}},
        command_case{"blif_extension_is_dropped",
                     {"--zero-init", "a.blif", "dir2/b.blif"},
                     {{"a.blif", some_blif}, {"dir2/", ""}},
                     "parsing of a.blif and dir2/b.blif\n",
                     "cannot open input file dir2/b.blif\n",
                     1,
                     {{"a_b.log", ""}}},
        command_case{"names_after_the_end_of_options",
                     {"--", "--a", "b"},
                     {{"--a.blif", some_blif}},
                     "parsing of --a.blif and b.blif\n",
                     "cannot open input file b.blif\n",
                     1,
                     {{"--a_b.log", ""}}},
        command_case{"first_argument_alone_carries_a_folder",
                     {"dir1/a", "b"},
                     {{"dir1/", ""}, {"dir1/a.blif", some_blif}},
                     "parsing of dir1/a.blif and b.blif\n",
                     "cannot open input file b.blif\n",
                     1,
                     {{"dir1/a_b.log", ""}}}),
    [](const testing::TestParamInfo<command_case>& info) {
      // gtest builds each test's name from this value, so case names must stay unique and use only
      // letters, digits and underscores, as they do here.
      return info.param.name;
    });

}  // namespace

namespace {

// A display that is named but cannot be opened is no display: the run goes
// on on standard error with the same exit code.
TEST(unopenable_display, is_taken_as_no_display) {
  // ":9999" is used as a display name that the test expects cannot be opened. With no arguments,
  // the run must still give the usage text on standard error and exit code 1.
  scratch_folder folder;
  orvane_process usage_window({}, folder.path(), ":9999");
  // The same limit of 60 is used for both runs here.
  const process_outcome usage_outcome = usage_window.wait_for_exit(60);
  EXPECT_EQ(usage_outcome.standard_output, "");
  EXPECT_EQ(usage_outcome.standard_error, usage);
  EXPECT_EQ(usage_outcome.exit_code, 1);

  // The same folder is reused. For the version run, only standard error and the exit code are
  // checked.
  orvane_process version_box({"-v"}, folder.path(), ":9999");
  const process_outcome version_outcome = version_box.wait_for_exit(60);
  EXPECT_EQ(version_outcome.standard_error, version);
  EXPECT_EQ(version_outcome.exit_code, 0);
}

}  // namespace
