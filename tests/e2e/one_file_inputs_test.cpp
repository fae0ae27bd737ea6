// End to end: a pair where an input is declared in one file only. Inputs
// pair by name, so such an input is free in its own circuit: a renamed input
// gives "not equivalent" where a user expects a pairing. One warning line on
// standard error names the inputs of each file that the other lacks, after
// both files are read and before the verdict; a pair with the same inputs,
// in whatever order, gets none.
#include "orvane_process.h"

#include <gtest/gtest.h>

namespace {

const std::string both_read =
    "preparsing file ...\nparsing terminated ...\n"
    "preparsing file ...\nparsing terminated ...\n";
const std::string a_or_b =
    ".model r\n.inputs a b\n.outputs y\n.names a b y\n1- 1\n-1 1\n.end\n";

struct inputs_case {
  const char* what;
  std::string second;  // checked against a_or_b
  // Between the reading and the verdict: the warning, then for a
  // difference the line that names the outputs that part.
  std::string warning;
  bool equivalent;
};

const inputs_case cases[] = {
    {"an input renamed in the second file",
     ".model r\n.inputs a c\n.outputs y\n.names a c y\n1- 1\n-1 1\n.end\n",
     "warning: input b of one.blif is not an input of two.blif, and input c "
     "of two.blif is not an input of one.blif; they are free inputs\n"
     "first difference at step 1: output y (1 in one.blif, 0 in two.blif)\n",
     false},
    {"a clock input that no logic reads, as yosys writes it",
     ".model r\n.inputs clk b a\n.outputs y\n.names b a y\n1- 1\n-1 1\n.end\n",
     "warning: input clk of two.blif is not an input of one.blif; it is a "
     "free input\n",
     true},
    {"an input the second file lacks, and that the first reads",
     ".model r\n.inputs a\n.outputs y\n.names a y\n1 1\n.end\n",
     "warning: input b of one.blif is not an input of two.blif; it is a free "
     "input\n"
     "first difference at step 1: output y (1 in one.blif, 0 in two.blif)\n",
     false},
    {"seven inputs more, five of them named",
     ".model r\n.inputs a b i1 i2 i3 i4 i5 i6 i7\n.outputs y\n.names a b y\n1- "
     "1\n-1 1\n.end\n",
     "warning: inputs i1, i2, i3, i4, i5 and 2 more of two.blif are not "
     "inputs of one.blif; they are free inputs\n",
     true},
    {"the same inputs in another order",
     ".model r\n.inputs b a\n.outputs y\n.names a b y\n1- 1\n-1 1\n.end\n", "",
     true},
};

TEST(one_file_inputs, a_warning_names_the_inputs_of_one_file_only) {
  for (const inputs_case& c : cases) {
    SCOPED_TRACE(c.what);
    scratch_folder folder;
    write_file(folder.file("one.blif"), a_or_b);
    write_file(folder.file("two.blif"), c.second);
    const process_outcome outcome =
        run_orvane_headless({"one", "two"}, folder.path());
    const std::string verdict =
        c.equivalent ? ""
                     : "File one.blif and file two.blif\n\n     are not "
                       "equivalent !!!\n\n open file: one_two.rst for "
                       "understanding ...\n\n waveform file: one_two.vcd\n";
    EXPECT_EQ(outcome.standard_error, both_read + c.warning + verdict);
    EXPECT_EQ(outcome.standard_output,
              "parsing of one.blif and two.blif\nFile one.blif and file "
              "two.blif" +
                  std::string(c.equivalent ? " are equivalent\n"
                                           : "\n\n     are not equivalent "
                                             "!!!\n\n open file: one_two.rst "
                                             "for understanding ...\n"));
    EXPECT_EQ(outcome.exit_code, 0);
  }
}

}  // namespace
