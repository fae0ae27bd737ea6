// End to end: BLIF as yosys writes it, from the Verilog designs of
// examples/verilog, through several flows (yosys's flip-flop cells,
// backslashes inside names, hierarchy kept, one-hot and binary state
// encodings, abc -dff). Each flow's copy of a design and of its buggy twin
// is checked against the `synth; dffunmap` copy of the design, and
// orvane's verdict must be berkeley-abc dsec's. yosys runs in the test;
// without yosys or berkeley-abc the test is skipped.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool tool_present(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string verilog(const std::string& file) {
  return std::string(ORVANE_SOURCE_DIR) + "/examples/verilog/" + file + ".v";
}

// Runs yosys on a Verilog file with the flow's commands (TOP stands for the
// design's top module); false when yosys fails.
bool run_yosys(const scratch_folder& folder, const std::string& source,
               const std::string& top, std::string commands,
               const std::string& blif) {
  for (std::size_t at = commands.find("TOP"); at != std::string::npos;
       at = commands.find("TOP"))
    commands.replace(at, 3, top);
  const std::string script = "read_verilog " + verilog(source) + "; " +
                             commands + "; write_blif " +
                             folder.file(blif + ".blif");
  return std::system(
             ("yosys -q -p '" + script + "' >/dev/null 2>&1").c_str()) == 0;
}

// berkeley-abc's verdict: true when dsec finds the two files equivalent.
bool referee_says_equivalent(const scratch_folder& folder,
                             const std::string& first,
                             const std::string& second) {
  const std::string out = folder.file("dsec.out");
  const std::string command = "cd " + folder.path() +
                              " && berkeley-abc -c 'dsec " + first + ".blif " +
                              second + ".blif' > " + out + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return read_file(out).find("Networks are equivalent") != std::string::npos;
}

struct checked_run {
  bool equivalent;
  process_outcome outcome;
};

checked_run run_orvane(const scratch_folder& folder, const std::string& first,
                       const std::string& second) {
  checked_run run{false, run_orvane_headless({first, second}, folder.path())};
  run.equivalent = run.outcome.standard_output.find(" are equivalent\n") !=
                   std::string::npos;
  return run;
}

struct design {
  const char* name;  // examples/verilog/<name>.v and <name>_wrong.v
  const char* top;
};

const design designs[] = {{"counter", "counter"},
                          {"traffic", "traffic"},
                          {"shift", "shift"},
                          {"pipeline", "pipeline"}};

struct flow {
  const char* name;
  const char* commands;
};

const flow reference_flow{"synth_dffunmap", "synth -top TOP; dffunmap"};

const flow flows[] = {
    {"proc_flatten_techmap", "hierarchy -top TOP; proc; flatten; techmap; opt"},
    {"hierarchy_kept", "hierarchy -top TOP; proc; opt; techmap; opt; dffunmap"},
    {"abc_dff", "synth -top TOP; abc -dff; dffunmap"},
    {"one_hot",
     "hierarchy -top TOP; proc; opt; fsm -encoding one-hot; opt; techmap; opt; "
     "dffunmap"},
    {"binary",
     "hierarchy -top TOP; proc; opt; fsm -encoding binary; opt; techmap; opt; "
     "dffunmap"},
};

class yosys_flows : public ::testing::Test {
protected:
  void SetUp() override {
    if (!tool_present("yosys"))
      GTEST_SKIP() << "yosys is not installed: the yosys flows are not checked";
    if (!tool_present("berkeley-abc"))
      GTEST_SKIP()
          << "berkeley-abc is not installed: no referee for the yosys flows";
  }
};

TEST_F(yosys_flows, every_flow_gets_the_referees_verdict) {
  for (const design& d : designs) {
    scratch_folder folder;
    const std::string name = d.name;
    ASSERT_TRUE(
        run_yosys(folder, name, d.top, reference_flow.commands, "reference"));
    for (const flow& f : flows) {
      for (const std::string& twin : {name, name + "_wrong"}) {
        const std::string copy = twin + "_" + f.name;
        SCOPED_TRACE(copy);
        ASSERT_TRUE(run_yosys(folder, twin, d.top, f.commands, copy));
        // berkeley-abc cannot read yosys's flip-flop cells: it reads the
        // flow's copy with dffunmap. Every register of the designs starts
        // at 0 in Verilog, as orvane starts the cells' registers.
        std::string referee_copy = copy;
        if (std::string(f.commands).find("dffunmap") == std::string::npos) {
          referee_copy = copy + "_dffunmap";
          ASSERT_TRUE(run_yosys(folder, twin, d.top,
                                std::string(f.commands) + "; dffunmap",
                                referee_copy));
        }
        const checked_run run = run_orvane(folder, "reference", copy);
        EXPECT_NE(run.outcome.exit_code, 1) << run.outcome.standard_error;
        EXPECT_EQ(run.equivalent,
                  referee_says_equivalent(folder, "reference", referee_copy))
            << run.outcome.standard_output << run.outcome.standard_error;
      }
    }
  }
}

// `synth` alone leaves yosys's flip-flop cells ($_SDFFE_PP0P_ and the like)
// in the file, without initial values: each file against itself is
// equivalent, and the design against its twin is not.
TEST_F(yosys_flows, yosys_flip_flop_cells_are_registers) {
  for (const design& d : designs) {
    scratch_folder folder;
    const std::string name = d.name;
    SCOPED_TRACE(name);
    ASSERT_TRUE(run_yosys(folder, name, d.top, "synth -top TOP", "cells"));
    ASSERT_TRUE(run_yosys(folder, name + "_wrong", d.top, "synth -top TOP",
                          "cells_wrong"));
    const checked_run itself = run_orvane(folder, "cells", "cells");
    EXPECT_EQ(itself.outcome.exit_code, 0) << itself.outcome.standard_error;
    EXPECT_TRUE(itself.equivalent) << itself.outcome.standard_output;
    const checked_run twins = run_orvane(folder, "cells", "cells_wrong");
    EXPECT_EQ(twins.outcome.exit_code, 0) << twins.outcome.standard_error;
    EXPECT_FALSE(twins.equivalent) << twins.outcome.standard_output;
  }
}

// The cells' registers start at 0, as berkeley-abc assumes and as the
// designs' `initial` values say: the verdicts against the reference copy
// are the referee's on the dffunmap copies.
TEST_F(yosys_flows,
       yosys_flip_flop_cells_started_at_zero_get_the_referees_verdict) {
  for (const design& d : designs) {
    scratch_folder folder;
    const std::string name = d.name;
    ASSERT_TRUE(
        run_yosys(folder, name, d.top, reference_flow.commands, "reference"));
    for (const std::string& twin : {name, name + "_wrong"}) {
      SCOPED_TRACE(twin);
      ASSERT_TRUE(run_yosys(folder, twin, d.top, "synth -top TOP", "cells"));
      ASSERT_TRUE(
          run_yosys(folder, twin, d.top, reference_flow.commands, "unmapped"));
      const process_outcome outcome =
          run_orvane_headless({"reference", "cells"}, folder.path());
      EXPECT_EQ(outcome.exit_code, 0) << outcome.standard_error;
      EXPECT_EQ(outcome.standard_output.find(" are equivalent\n") !=
                    std::string::npos,
                referee_says_equivalent(folder, "reference", "unmapped"))
          << outcome.standard_output;
    }
  }
}

TEST_F(yosys_flows,
       an_asynchronous_reset_is_refused_with_the_yosys_command_that_helps) {
  scratch_folder folder;
  write_file(
      folder.file("async.v"),
      "module async(input clk, input rst, input d, output reg q);\n"
      "  always @(posedge clk or posedge rst) if (rst) q <= 0; else q <= d;\n"
      "endmodule\n");
  const std::string script = "read_verilog " + folder.file("async.v") +
                             "; synth -top async; write_blif " +
                             folder.file("async.blif");
  ASSERT_EQ(
      std::system(("yosys -q -p '" + script + "' >/dev/null 2>&1").c_str()), 0);
  const checked_run run = run_orvane(folder, "async", "async");
  EXPECT_EQ(run.outcome.exit_code, 1);
  EXPECT_NE(run.outcome.standard_error.find(
                "async.blif, line 10: cell $_DFF_PP0_ is not a synchronous "
                "flip-flop; "
                "async2sync (or dffunmap) in yosys makes it synchronous\n"),
            std::string::npos)
      << run.outcome.standard_error;
}

}  // namespace
