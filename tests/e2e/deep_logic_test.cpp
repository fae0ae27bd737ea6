// Logic far deeper than a call stack: chains of 200,000 buffers, alone and
// between two registers, checked by the real binary. Every walk from the
// reading to the result file and the waveform must keep its own stack: a
// walk that recurses once per level ends the process with no verdict.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int depth = 200000;

// The buffers c1 .. c<depth> after `from`; the last one's name.
std::string buffer_chain(const std::string& from, std::string& text) {
  std::string previous = from;
  for (int i = 1; i <= depth; ++i) {
    const std::string name = "c" + std::to_string(i);
    text += ".names " + previous + " " + name + "\n1 1\n";
    previous = name;
  }
  return previous;
}

// y = n0 through the chain.
std::string combinational_chain() {
  std::string text = ".model chain\n.inputs n0\n.outputs y\n";
  const std::string last = buffer_chain("n0", text);
  return text + ".names " + last + " y\n1 1\n.end\n";
}

// n0 into register r0, the chain from r0 into register r1, y = r1 (or its
// negation when `inverted`).
std::string registered_chain(bool inverted) {
  std::string text = ".model rchain\n.inputs n0\n.outputs y\n.latch n0 r0 0\n";
  const std::string last = buffer_chain("r0", text);
  return text + ".latch " + last + " r1 0\n.names r1 y\n" +
         (inverted ? "0 1\n" : "1 1\n") + ".end\n";
}

const std::string wire =
    ".model wire\n.inputs n0\n.outputs y\n.names n0 y\n1 1\n.end\n";
const std::string registered_wire =
    ".model rwire\n.inputs n0\n.outputs y\n"
    ".latch n0 r0 0\n.latch r0 r1 0\n.names r1 y\n1 1\n.end\n";

// Reading 200,000 tables takes a while on a loaded machine: more time than
// the other end-to-end runs are given.
process_outcome run_headless(const std::vector<std::string>& arguments,
                             const std::string& folder) {
  orvane_process process(arguments, folder, "");
  return process.wait_for_exit(600);
}

TEST(deep_logic, a_chain_of_buffers_is_equivalent_to_a_wire) {
  scratch_folder folder;
  write_file(folder.file("wire.blif"), wire);
  write_file(folder.file("chain.blif"), combinational_chain());
  const process_outcome outcome =
      run_headless({"wire", "chain"}, folder.path());
  EXPECT_EQ(outcome.exit_code, 0) << outcome.standard_error;
  EXPECT_EQ(outcome.standard_output,
            "parsing of wire.blif and chain.blif\n"
            "File wire.blif and file chain.blif are equivalent\n");
}

TEST(deep_logic, registers_around_a_chain_give_both_verdicts) {
  scratch_folder folder;
  write_file(folder.file("rwire.blif"), registered_wire);
  write_file(folder.file("rchain.blif"), registered_chain(false));
  write_file(folder.file("nchain.blif"), registered_chain(true));

  const process_outcome same = run_headless({"rwire", "rchain"}, folder.path());
  EXPECT_EQ(same.exit_code, 0) << same.standard_error;
  EXPECT_EQ(same.standard_output,
            "parsing of rwire.blif and rchain.blif\n"
            "File rwire.blif and file rchain.blif are equivalent\n");

  // y differs from the first step on, whatever the input.
  const process_outcome differ =
      run_headless({"rwire", "nchain"}, folder.path());
  EXPECT_EQ(differ.exit_code, 0) << differ.standard_error;
  EXPECT_NE(differ.standard_output.find("are not equivalent !!!"),
            std::string::npos);
  const std::string result = read_file(folder.file("rwire_nchain.rst"));
  EXPECT_NE(result.find("PATH: 1\n- n0  ---> not equiv ::\n"),
            std::string::npos)
      << result;
  EXPECT_NE(result.find("   ==> FINDING 2 BAD CASES... \n"), std::string::npos)
      << result;
  EXPECT_TRUE(file_exists(folder.file("rwire_nchain.vcd")));
}

}  // namespace
