// Unreadable files: the real binary names the file and the line on standard
// error, writes nothing on standard output and ends with exit code 2,
// whichever of its two arguments the file is.
#include "check_process.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace std::string_literals;

// One row of the table: a file the reader must refuse, and the message expected after "m.aag:".
// That message starts with the line number: "1: M is too large" blames the header line.
struct broken_file {
  const char* what;
  std::string bytes;
  std::string expected_error;  // after "m.aag:"
};

// Lets gtest name a failing row by its description instead of dumping the raw bytes.
void PrintTo(const broken_file& c, std::ostream* out) { *out << c.what; }

class unreadable_aiger : public testing::TestWithParam<broken_file> {};

// A readable model with one input that is also its bad output.
const std::string readable = "aag 1 1 0 1 0\n2\n2\n";

// The broken file is run once as the model and once as the second argument, against a readable
// file. Both orders must give the same message naming m.aag, so the refusal comes from reading the
// file, whatever its role.
TEST_P(unreadable_aiger, is_named_with_its_line) {
  const broken_file& c = GetParam();
  check_folder folder;
  folder.write("m.aag", c.bytes);
  folder.write("ok.aag", readable);
  for (const auto& [model, witness] :
       {std::pair{"m.aag", "ok.aag"}, std::pair{"ok.aag", "m.aag"}}) {
    const check_folder::outcome outcome = folder.run({model, witness});
    EXPECT_EQ(outcome.standard_error, "m.aag:" + c.expected_error + "\n")
        << c.what;
    EXPECT_EQ(outcome.standard_output, "") << c.what;
    EXPECT_EQ(outcome.exit_code, 2) << c.what;
  }
}

// Header counts follow "aag M I L O A" with the optional B, C, J and F after them. For example,
// "aag 1 1 1 0 0 1" gives M = 1 but I + L + A = 1 + 1 + 0 = 2, hence the third message. "aig 3 1 0
// 1 1" gives I + L + A = 2, which binary AIGER requires to equal M = 3.
INSTANTIATE_TEST_SUITE_P(
    header, unreadable_aiger,
    testing::Values(
        broken_file{"counts missing", "aag 1 1 0\n",
                    "1: expected one space before O"},
        broken_file{"a blank after the last count", "aag 1 1 0 1 0 \n",
                    "1: expected B, a number"},
        broken_file{"M below I + L + A", "aag 1 1 1 0 0 1\n",
                    "1: M = 1 is smaller than I + L + A = 2"},
        broken_file{"binary M above I + L + A", "aig 3 1 0 1 1\n4\n\x02\x01",
                    "1: M = 3 differs from I + L + A = 2, as binary AIGER "
                    "needs"},
        broken_file{"M beyond what the checker takes", "aag 99999999 0 0 1 0\n",
                    "1: M = 99999999 is more variables than the 16777216 this "
                    "checker takes"},
        broken_file{"a count beyond 32 bits", "aag 99999999999 0 0 1 0\n",
                    "1: M is too large"},
        broken_file{"invariant constraints", "aag 1 1 0 1 0 0 1\n",
                    "1: invariant constraints (C > 0) are not supported"},
        broken_file{"justice properties", "aag 1 1 0 1 0 0 0 1\n",
                    "1: justice properties (J > 0) are not supported"},
        broken_file{"fairness properties", "aag 1 1 0 1 0 0 0 0 1\n",
                    "1: fairness properties (F > 0) are not supported"},
        broken_file{"several bad properties", "aag 1 1 0 0 0 2\n",
                    "1: several bad properties (B = 2); one is supported"},
        broken_file{"neither a bad property nor an output", "aag 1 1 0 0 0\n",
                    "1: no bad property: B = 0 and O = 0 (without B the "
                    "single output is the bad property)"},
        broken_file{"two outputs and no bad property", "aag 1 1 0 2 0\n",
                    "1: no bad property: B = 0 and O = 2 (without B the "
                    "single output is the bad property)"}));

INSTANTIATE_TEST_SUITE_P(
    body, unreadable_aiger,
    testing::Values(
        broken_file{"a literal out of range", "aag 1 1 0 1 0\n2\n4\n",
                    "3: output literal 4 is out of range (M = 1)"},
        broken_file{"an odd input literal", "aag 1 1 0 1 0\n3\n2\n",
                    "2: input literal 3 is odd"},
        broken_file{"a variable defined twice", "aag 2 2 0 1 0\n2\n2\n2\n",
                    "3: variable 1 is defined twice"},
        broken_file{"a variable nothing defines", "aag 2 1 0 1 0\n2\n4\n",
                    "3: literal 4 reads variable 2, which no input, latch or "
                    "gate defines"},
        broken_file{"gates in a cycle", "aag 3 1 0 1 2\n2\n6\n4 6 2\n6 4 2\n",
                    "4: the AND gates form a cycle through variable 2"},
        broken_file{"a reset other than 0, 1 or the latch",
                    "aag 2 1 1 1 0\n2\n4 2 6\n4\n",
                    "3: latch reset 6 is neither 0, 1 nor the latch's own "
                    "literal 4"},
        broken_file{"truncated before the outputs", "aag 1 1 0 1 0\n2\n",
                    "3: the file ends where an output literal belongs"},
        broken_file{"text after a literal", "aag 1 1 0 1 0\n2 x\n2\n",
                    "2: unexpected text after the input literal"},
        broken_file{"a gate without its second input",
                    "aag 2 1 0 1 1\n2\n4\n4 2\n",
                    "4: expected one space before the gate's second input"},
        broken_file{"binary gate reading itself", "aig 2 1 0 1 1\n4\n\x00\x00"s,
                    "3: AND gate 0 (literal 4) is out of order: its inputs "
                    "must be below it, the first not below the second"},
        broken_file{"binary gate inputs in the wrong order",
                    "aig 2 1 0 1 1\n4\n\x01\x05",
                    "3: AND gate 0 (literal 4) is out of order: its inputs "
                    "must be below it, the first not below the second"},
        broken_file{"binary file cut inside a gate", "aig 2 1 0 1 1\n4\n\x82",
                    "3: the file ends inside AND gate 0"},
        broken_file{"binary delta of more than 32 bits",
                    "aig 2 1 0 1 1\n4\n\x81\x81\x81\x81\x81\x01\x01",
                    "3: AND gate 0 has a delta too large"}));

INSTANTIATE_TEST_SUITE_P(
    symbols, unreadable_aiger,
    testing::Values(
        broken_file{"an unknown kind", readable + "x0 a\n",
                    "4: bad symbol line: expected i, l, o or b and an "
                    "index, or c"},
        broken_file{"an index beyond the inputs", readable + "i1 a\n",
                    "4: bad symbol line: i1 names no input"},
        broken_file{"no name", readable + "i0\n",
                    "4: expected one space before the symbol's name"},
        broken_file{"an empty name", readable + "i0 \n",
                    "4: bad symbol line: the name is empty"},
        broken_file{"two names for one input", readable + "i0 a\ni0 b\n",
                    "5: bad symbol line: a second name for i0"},
        broken_file{"after binary gates whose bytes hold a line feed",
                    "aig 6 1 0 1 5\n12\n\x02\x01\x02\x02\x02\x02\x0a\x00"
                    "\x02\x02x\n"s,
                    "4: bad symbol line: expected i, l, o or b and an "
                    "index, or c"}));

// Given second, a file that is not AIGER may still be a trace.
TEST(unreadable, neither_aiger_nor_a_trace) {
  check_folder folder;
  folder.write("ok.aag", readable);
  // An empty file and one with the wrong magic word are refused as AIGER when given as the model.
  for (const auto& [bytes, as_model] :
       {std::pair{"", "m.aag:1: the file is empty\n"},
        std::pair{"abc 1 1 0 1 0\n",
                  "m.aag:1: not an AIGER file: the header must begin with "
                  "aig or aag\n"}}) {
    folder.write("m.aag", bytes);
    const check_folder::outcome model = folder.run({"m.aag", "ok.aag"});
    EXPECT_EQ(model.standard_error, as_model);
    EXPECT_EQ(model.exit_code, 2);
    // Given second, the same bytes are also tried as a trace, so the message names both readings.
    const check_folder::outcome evidence = folder.run({"ok.aag", "m.aag"});
    EXPECT_EQ(evidence.standard_error,
              "m.aag:1: neither a witness circuit (aig or aag) nor a trace "
              "(first line 1)\n");
    EXPECT_EQ(evidence.exit_code, 2);
  }
}

// The two messages separate a file that cannot be opened from one that opens but cannot be read.
// "." is the scratch folder itself, because the child runs there.
TEST(unreadable, a_file_that_cannot_be_opened_is_named) {
  check_folder folder;
  folder.write("ok.aag", readable);
  const check_folder::outcome missing = folder.run({"missing.aag", "ok.aag"});
  EXPECT_EQ(missing.standard_error,
            "missing.aag: cannot open: No such file or directory\n");
  EXPECT_EQ(missing.exit_code, 2);
  const check_folder::outcome folder_given = folder.run({"ok.aag", "."});
  EXPECT_EQ(folder_given.standard_error, ".: cannot read: Is a directory\n");
  EXPECT_EQ(folder_given.exit_code, 2);
}

TEST(unreadable, the_wrong_number_of_arguments_shows_the_usage) {
  check_folder folder;
  // No argument, one argument and three arguments all print the usage on standard error, nothing
  // on standard output, and exit with 2.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"a"}, {"a", "b", "c"}}) {
    const check_folder::outcome outcome = folder.run(arguments);
    EXPECT_EQ(outcome.standard_error,
              "usage: orvane-check MODEL WITNESS\n"
              "       orvane-check MODEL TRACE\n");
    EXPECT_EQ(outcome.standard_output, "");
    EXPECT_EQ(outcome.exit_code, 2);
  }
}

TEST(readable, comments_and_a_missing_last_line_end_are_fine) {
  check_folder folder;
  folder.write("ok.aag", readable);
  // The first file has a comment section whose free text, including "x0 y", is not parsed; before
  // "c" that line would be refused as an unknown kind. The second ends with a bare "c" and no line
  // end. The third lacks its final "\n". Exit 1 rather than 2 shows that each file was read and
  // checked.
  for (const std::string& bytes :
       {readable + "i0 a\nc\nfree text\nx0 y\n", readable + "c",
        std::string("aag 1 1 0 1 0\n2\n2")}) {
    folder.write("m.aag", bytes);
    const check_folder::outcome outcome = folder.run({"m.aag", "ok.aag"});
    EXPECT_EQ(outcome.standard_error, "");
    EXPECT_EQ(outcome.exit_code, 1);  // the input itself is no invariant
  }
}

}  // namespace
