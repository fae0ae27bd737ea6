// End to end: one table of pairs run by the real binary, each with what the
// run prints, its exit code and what it leaves in its folder. Broken, odd
// and hostile inputs end by themselves with their message and exit code:
// syntax errors (with the window's text on standard error), inputs that
// cannot be opened, a file the reader refuses. The pairs a run cannot judge
// end with exit code 1 and no result file: outputs that cannot be paired
// (an output "equiv" of one file among them), names two product signals
// would share, a combinational cycle. A result file that cannot be created
// is named after the verdict. Big inputs (a name of a million characters,
// ten thousand names on one line, a hundred thousand rows) are generated
// here, never stored.
#include "pair_run.h"
#include "verdict_fixtures/expected_trace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <vector>

namespace {

using namespace verdict_fixtures;

const std::string progress = "parsing of one.blif and two.blif\n";
const std::string both_read =
    "preparsing file ...\nparsing terminated ...\n"
    "preparsing file ...\nparsing terminated ...\n";
const std::string equivalent =
    progress + "File one.blif and file two.blif are equivalent\n";
const std::string differ_on_outputs =
    progress + "File one.blif and file two.blif differ on outputs !\n";
const std::string unpaired_list =
    "ERROR!\n\n The following outputs list can't be comparated:\n\n";
const std::string f_is_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_a_trace =
    expected_trace("m", {"a"}, {"f"}, {table({"a", "f"}, {"1 1"})});

// How standard error is compared.
enum class error_match {
  exactly,
  // The text is a regular expression (ECMAScript) the whole of it matches.
  matches,
  // A syntax error in one.blif: the text is found, and the window's text
  // ends standard error, the file then the reader's line that says where.
  syntax_error_in_first_file,
};

struct run_case {
  std::string name;
  std::string first;
  std::string second;
  folder_preparation prepare;
  std::string standard_output;
  error_match how;
  std::string standard_error;
  int exit_code;
  std::set<std::string> left;
  std::optional<std::string> log;  // compared when given
  bool needs_file_permissions;     // root reads a file of mode 000 all the same
};

std::string random_bytes(unsigned seed, size_t count) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> byte(1,
                                          255);  // a NUL byte is refused before
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(generator));
  return bytes;
}

std::string ten_thousand_names() {
  std::string names;
  for (int k = 0; k < 10000; ++k) names += " i" + std::to_string(k);
  return names;
}

// Every combination of a, b, c, d, over and over: the table is 1.
std::string hundred_thousand_rows() {
  std::string rows;
  for (int k = 0; k < 100000; ++k) {
    for (int bit = 3; bit >= 0; --bit) rows += ((k >> bit) & 1) ? '1' : '0';
    rows += " 1\n";
  }
  return ".model m\n.inputs a b c d\n.outputs f\n.names a b c d f\n" + rows +
         ".end\n";
}

void second_is_a_folder(const scratch_folder& folder) {
  std::filesystem::remove(folder.file("two.blif"));
  std::filesystem::create_directory(folder.file("two.blif"));
}

void first_is_unreadable(const scratch_folder& folder) {
  chmod(folder.file("one.blif").c_str(), 0);
}

void result_is_a_folder(const scratch_folder& folder) {
  std::filesystem::create_directory(folder.file("one_two.rst"));
}

std::vector<run_case> all_cases() {
  const std::string million(1000000, 'n');
  const std::string many = ten_thousand_names();
  const std::string inputs_only = ".model m\n.inputs a b\n.end\n";
  const std::string cycle =
      ".model m\n.inputs a\n.outputs f\n.names a g f\n11 1\n.names f g\n1 "
      "1\n.end\n";
  std::vector<run_case> cases = {
      {"an_empty_file",
       "",
       f_is_a,
       nullptr,
       progress,
       error_match::syntax_error_in_first_file,
       "syntax error, unexpected $end, expecting TOKEN_model",
       1,
       inputs_and_log,
       {},
       false},
      {"a_file_without_end",
       ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n",
       f_is_a,
       nullptr,
       progress,
       error_match::syntax_error_in_first_file,
       "syntax error, unexpected $end, expecting TOKEN_latch or TOKEN_names or "
       "TOKEN_end",
       1,
       inputs_and_log,
       {},
       false},
      {"a_syntax_error_in_the_second_file", f_is_a, "x\n.model m\n.end\n",
       nullptr, progress, error_match::exactly,
       "preparsing file ...\nparsing terminated ...\npreparsing file ...\n"
       "syntax error, unexpected TOKEN_ident, expecting TOKEN_model\n"
       "two.blif, line 1: at \"x\"\n"
       "parsing error in file two.blif\n"
       "two.blif, line 1: at \"x\"\n",
       1, inputs_and_log, f_is_a_trace, false},
      // .subckt reads as before (an echoed dot, then names that join the
      // outputs) up to the syntax error; standard error names the
      // construct and its line between the message and the window's text.
      {"an_unsupported_construct",
       ".model sub\n.inputs a\n.outputs f\n.subckt inverter x=a y=f\n.end\n",
       ".model reset\n.inputs a\n.outputs f\n.latch a r 0\n.names r f\n1 "
       "1\n.end\n",
       nullptr, progress, error_match::exactly,
       "preparsing file ...\nsyntax error, unexpected TOKEN_NL, expecting "
       "TOKEN_latch or TOKEN_names or TOKEN_end\none.blif, line 4: .subckt is "
       "not "
       "supported\nparsing error in file one.blif\none.blif, line 4: .subckt "
       "is not supported\n",
       1, inputs_and_log,
       "6 --> sub\n19 --> nom circuit\n2 --> definition nom declaration\n6 --> "
       "a\n"
       "5 --> creation liste ident\n3,2 --> definition liste inputs\n6 --> f\n"
       "5 --> creation liste ident\n.6 --> subckt\n5,2 --> ajout ident liste\n"
       "6 --> inverter\n5,2 --> ajout ident liste\n6 --> x=a\n"
       "5,2 --> ajout ident liste\n6 --> y=f\n5,2 --> ajout ident liste\n"
       "4,2 --> definition liste output\n7 --> equation booleenne gen seule\n",
       false},
      {"a_folder_given_as_input",
       f_is_a,
       "",
       second_is_a_folder,
       progress,
       error_match::exactly,
       "cannot open input file two.blif\n",
       1,
       inputs_and_log,
       {},
       false},
      {"an_unreadable_file",
       f_is_a,
       f_is_a,
       first_is_unreadable,
       progress,
       error_match::exactly,
       "cannot open input file one.blif\n",
       1,
       inputs_and_log,
       {},
       true},
      // The log holds the first file's trace, written before the reader
      // stopped.
      {"a_file_the_reader_refuses", f_is_a,
       ".model m\n.inputs a\n.outputs a\n.names a\n1\n.end\n", nullptr,
       progress, error_match::exactly,
       "preparsing file ...\nparsing terminated ...\npreparsing file ...\n"
       "PARSING ERROR: sets of inputs and outputs are not exclusive !\n"
       " --> Found Signal(s): {a}\n\n"
       "preparsing of blif file failed ! aborting ...\n",
       1, inputs_and_log, f_is_a_trace, false},
      {"a_name_of_a_million_characters",
       ".model m\n.inputs " + million + "\n.outputs f\n.names " + million +
           " f\n0 1\n.end\n",
       ".model m\n.inputs " + million + "\n.outputs f\n.names " + million +
           " f\n0 1\n.end\n",
       nullptr,
       equivalent,
       error_match::exactly,
       both_read,
       0,
       inputs_log_and_result,
       {},
       false},
      // The row reads the first name only; the others are don't-cares.
      {"a_names_line_of_ten_thousand_names",
       ".model m\n.inputs" + many + "\n.outputs f\n.names" + many + " f\n1" +
           std::string(9999, '-') + " 1\n.end\n",
       ".model m\n.inputs" + many + "\n.outputs f\n.names" + many + " f\n1" +
           std::string(9999, '-') + " 1\n.end\n",
       nullptr,
       equivalent,
       error_match::exactly,
       both_read,
       0,
       inputs_log_and_result,
       {},
       false},
      {"a_table_of_a_hundred_thousand_rows",
       hundred_thousand_rows(),
       ".model m\n.inputs a b c d\n.outputs f\n.names f\n1\n.end\n",
       nullptr,
       equivalent,
       error_match::exactly,
       both_read,
       0,
       inputs_log_and_result,
       {},
       false},
      // The signals on the cycle are named as the file writes them, never
      // under the product's prefixes nor with the observer's signals.
      {"a_combinational_cycle",
       cycle,
       f_is_a,
       nullptr,
       progress,
       error_match::matches,
       "preparsing file \\.\\.\\.\nparsing terminated \\.\\.\\.\n"
       "preparsing file \\.\\.\\.\nparsing terminated \\.\\.\\.\n"
       "ERROR! combinational cycle in one\\.blif or two\\.blif, through: "
       "(f, g|g, f) in one\\.blif\n",
       1,
       inputs_and_log,
       {},
       false},
      {"files_without_a_common_output", f_is_a,
       ".model m\n.inputs a\n.outputs g\n.names a g\n1 1\n.end\n", nullptr,
       differ_on_outputs, error_match::exactly,
       both_read + unpaired_list + "   - f\n   - g\n", 1, inputs_and_log,
       f_is_a_trace +
           expected_trace("m", {"a"}, {"g"}, {table({"a", "g"}, {"1 1"})}),
       false},
      // No output to compare, so nothing can differ.
      {"a_file_that_only_declares_inputs_against_itself",
       inputs_only,
       inputs_only,
       nullptr,
       equivalent,
       error_match::exactly,
       both_read,
       0,
       inputs_log_and_result,
       {},
       false},
      {"a_file_that_only_declares_inputs_against_an_output",
       inputs_only,
       f_is_a,
       nullptr,
       differ_on_outputs,
       error_match::exactly,
       both_read + unpaired_list + "   - f\n",
       1,
       inputs_and_log,
       {},
       false},
      // Merged with the observer's own output it would hide every
      // difference.
      {"an_output_equiv_of_one_file",
       ".model m\n.inputs a\n.outputs equiv f\n.names a equiv\n0 1\n.names a "
       "f\n1 1\n.end\n",
       f_is_a,
       nullptr,
       differ_on_outputs,
       error_match::exactly,
       both_read + unpaired_list + "   - equiv\n",
       1,
       inputs_and_log,
       {},
       false},
      {"an_unpaired_output_named_like_an_input_of_the_other_file",
       ".model m\n.inputs a\n.outputs f g\n.names a f\n1 1\n.names a g\n0 "
       "1\n.end\n",
       ".model m\n.inputs a g\n.outputs f\n.names a g f\n11 1\n.end\n",
       nullptr,
       differ_on_outputs,
       error_match::exactly,
       both_read + unpaired_list + "   - g\n",
       1,
       inputs_and_log,
       {},
       false},
      // The paired output f of the first file becomes the product's
      // autom1_f, which the second file uses as an input name.
      {"a_name_two_product_signals_share",
       f_is_a,
       ".model m\n.inputs autom1_f\n.outputs f\n.names autom1_f f\n1 1\n.end\n",
       nullptr,
       progress,
       error_match::exactly,
       both_read +
           "ERROR! in the product of one.blif and two.blif, two signals are "
           "named autom1_f\n",
       1,
       inputs_and_log,
       {},
       false},
      {"a_result_file_that_cannot_be_created", f_is_a, f_is_a,
       result_is_a_folder, equivalent, error_match::exactly,
       both_read + "cannot create result file one_two.rst\n", 1,
       inputs_log_and_result, f_is_a_trace + f_is_a_trace, false},
  };
  for (const unsigned seed : {1u, 2u, 3u, 4u})
    cases.push_back({"random_bytes_of_seed_" + std::to_string(seed),
                     random_bytes(seed, 4096),
                     f_is_a,
                     nullptr,
                     progress,
                     error_match::syntax_error_in_first_file,
                     "syntax error, unexpected",
                     1,
                     inputs_and_log,
                     {},
                     false});
  return cases;
}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void expect_standard_error(const run_case& c, const std::string& errors) {
  switch (c.how) {
    case error_match::exactly: EXPECT_EQ(errors, c.standard_error); break;
    case error_match::matches:
      EXPECT_TRUE(std::regex_match(errors, std::regex(c.standard_error)))
          << errors;
      break;
    case error_match::syntax_error_in_first_file: {
      EXPECT_NE(errors.find(c.standard_error), std::string::npos) << errors;
      const std::string window =
          "parsing error in file one.blif\none.blif, line ";
      const size_t at = errors.rfind(window);
      ASSERT_NE(at, std::string::npos) << errors;
      EXPECT_TRUE(ends_with(errors, "\n")) << errors;
      EXPECT_EQ(errors.find('\n', at + window.size()), errors.size() - 1)
          << errors;
      break;
    }
  }
}

class run_table : public ::testing::TestWithParam<run_case> {};

TEST_P(run_table, prints_exits_and_leaves_what_the_case_says) {
  const run_case& c = GetParam();
  if (c.needs_file_permissions && geteuid() == 0)
    GTEST_SKIP()
        << "running as root, who reads a file of mode 000 all the same";
  const pair_run run = run_pair(c.first, c.second, c.prepare);

  EXPECT_EQ(run.outcome.standard_output, c.standard_output);
  expect_standard_error(c, run.outcome.standard_error);
  EXPECT_EQ(run.outcome.exit_code, c.exit_code);
  EXPECT_EQ(run.left, c.left);
  if (c.log) {
    EXPECT_EQ(run.log, *c.log);
  }
}

INSTANTIATE_TEST_SUITE_P(cases, run_table, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<run_case>& info) {
                           return info.param.name;
                         });

}  // namespace
