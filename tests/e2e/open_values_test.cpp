// End to end: the values a file leaves open (registers without an initial
// value, signals read but never driven) are 0 by default, as berkeley-abc
// has them, and free under --free, where same names in the two files read
// one value. Either way a file is equivalent to itself, published circuits
// that read undriven signals included; one warning per file names them.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks `text` against itself; the standard error without the reader's
// progress lines.
struct self_check {
  bool equivalent = false;
  int exit_code = -1;
  std::string warnings;
};

std::string without_progress_lines(const std::string& standard_error) {
  std::string kept;
  std::size_t start = 0;
  while (start < standard_error.size()) {
    std::size_t end = standard_error.find('\n', start);
    end = end == std::string::npos ? standard_error.size() : end + 1;
    const std::string line = standard_error.substr(start, end - start);
    if (line != "preparsing file ...\n" && line != "parsing terminated ...\n")
      kept += line;
    start = end;
  }
  return kept;
}

self_check check_against_itself(const std::string& text,
                                const std::vector<std::string>& options) {
  scratch_folder folder;
  write_file(folder.file("a.blif"), text);
  std::vector<std::string> arguments = options;
  arguments.push_back("a");
  arguments.push_back("a");
  const process_outcome outcome = run_orvane_headless(arguments, folder.path());
  self_check check;
  check.exit_code = outcome.exit_code;
  check.equivalent =
      outcome.standard_output.find(" are equivalent\n") != std::string::npos;
  check.warnings = without_progress_lines(outcome.standard_error);
  return check;
}

const std::string undriven_u =
    ".model a\n.inputs x\n.outputs y\n.names x u y\n11 1\n.end\n";

// Seven signals nothing drives feed a latch, an output and a table.
const std::string seven_undriven =
    ".model a\n.inputs x\n.outputs y z\n.names x u1 u2 u3 u4 u5 y\n"
    "111111 1\n.latch u6 q 0\n.names q x t\n11 1\n.end\n";

// A yosys flip-flop cell beside a latch without value.
const std::string yosys_cell =
    ".model a\n.inputs clk d\n.outputs y\n"
    ".subckt $_DFF_P_ C=clk D=d Q=q\n.latch q r\n.names q r y\n11 1\n.end\n";

struct open_value_case {
  const char* what;
  const std::string& text;
  std::vector<std::string> options;
  std::string warning;  // written once per file, so twice
};

const open_value_case open_value_cases[] = {
    {"an undriven signal by default",
     undriven_u,
     {},
     "warning: a.blif: 1 signal is read but never driven and is 0 (--free "
     "makes it a free input): u\n"},
    {"an undriven signal with --zero-init",
     undriven_u,
     {"--zero-init"},
     "warning: a.blif: 1 signal is read but never driven and is 0 (--free "
     "makes it a free input): u\n"},
    {"an undriven signal under --free",
     undriven_u,
     {"--free"},
     "warning: a.blif: 1 signal is read but never driven and is a free input: "
     "u\n"},
    {"seven undriven signals, one an output",
     seven_undriven,
     {},
     "warning: a.blif: 7 signals are read but never driven and are 0 (--free "
     "makes them free inputs): z, u1, u2, u3, u4 and 2 more\n"},
    {"seven undriven signals under --free",
     seven_undriven,
     {"--free"},
     "warning: a.blif: 7 signals are read but never driven and are free "
     "inputs: z, u1, u2, u3, u4 and 2 more\n"},
    {"a yosys cell by default",
     yosys_cell,
     {},
     "warning: a.blif: 2 registers have no initial value and start at 0 "
     "(--free lets them start free): q, r; yosys's write_blif drops the "
     "Verilog initial values of its flip-flop cells, and dffunmap before "
     "write_blif keeps them\n"},
    {"a yosys cell under --free",
     yosys_cell,
     {"--free"},
     "warning: a.blif: 2 registers have no initial value and start free: q, "
     "r; yosys's write_blif drops the Verilog initial values of its flip-flop "
     "cells, and dffunmap before write_blif keeps them\n"},
};

TEST(open_values, a_file_is_equivalent_to_itself_with_one_warning) {
  for (const open_value_case& c : open_value_cases) {
    SCOPED_TRACE(c.what);
    const self_check check = check_against_itself(c.text, c.options);
    EXPECT_EQ(check.exit_code, 0);
    EXPECT_TRUE(check.equivalent);
    EXPECT_EQ(check.warnings, c.warning + c.warning);
  }
}

// An undriven signal is 0 by default, so a file that reads one is the file
// with 0 written in its place; under --free it is not.
TEST(open_values, an_undriven_signal_is_zero_by_default_and_free_otherwise) {
  scratch_folder folder;
  write_file(folder.file("a.blif"), undriven_u);
  write_file(folder.file("b.blif"),
             ".model b\n.inputs x\n.outputs y\n.names y\n.end\n");
  const process_outcome by_default =
      run_orvane_headless({"a", "b"}, folder.path());
  EXPECT_NE(by_default.standard_output.find(" are equivalent\n"),
            std::string::npos)
      << by_default.standard_output;
  const process_outcome free_values =
      run_orvane_headless({"--free", "a", "b"}, folder.path());
  EXPECT_NE(free_values.standard_output.find("are not equivalent"),
            std::string::npos)
      << free_values.standard_output;
  EXPECT_NE(read_file(folder.file("a_b.rst")).find("- u and x  ---> not equiv"),
            std::string::npos)
      << read_file(folder.file("a_b.rst"));
}

// s13207.1 and s15850.1 read signals nothing drives.
TEST(open_values, published_circuits_with_undriven_signals_equal_themselves) {
  const char* corpus = std::getenv("ORVANE_CORPUS");
  const std::string folder_of_circuits =
      corpus != nullptr ? corpus
                        : std::string(ORVANE_SOURCE_DIR) + "/../shared/blif";
  for (const char* circuit : {"s13207.1", "s15850.1"}) {
    SCOPED_TRACE(circuit);
    const std::string path =
        folder_of_circuits + "/iscas89/" + circuit + ".blif";
    if (!std::filesystem::exists(path))
      GTEST_SKIP() << "no published circuit " << path;
    const self_check check = check_against_itself(read_file(path), {});
    EXPECT_EQ(check.exit_code, 0);
    EXPECT_TRUE(check.equivalent);
  }
}

}  // namespace
