// End to end: Verilog files given to orvane as they are (`orvane a.v b.v`),
// read through yosys with the one script. The designs of examples/verilog
// against their buggy twins and themselves; the designs of realistic size
// (a UART transmitter with an asynchronous reset, a FIFO with its memory, a
// processor datapath of 257 flip-flops) against copies yosys makes by other
// flows; every verdict is berkeley-abc dsec's on the flattened, dffunmap'd
// BLIF files. Then the refusals (no yosys, a yosys error, several top
// modules), --top, a Verilog file against a BLIF file, file names yosys
// must not misread, and the private folder left behind by no run. Skipped
// without yosys (and the referee's checks without berkeley-abc).
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

bool tool_present(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string example(const std::string& file) {
  return std::string(ORVANE_SOURCE_DIR) + "/examples/verilog/" + file;
}

void copy_example(const scratch_folder& folder, const std::string& file) {
  write_file(folder.file(file), read_file(example(file)));
}

// yosys on `source` (in the folder) with `commands`, written as `blif`.
bool run_yosys(const scratch_folder& folder, const std::string& source,
               const std::string& commands, const std::string& blif) {
  const std::string script =
      "read_verilog " + source + "; " + commands + "; write_blif " + blif;
  return std::system(("cd " + folder.path() + " && yosys -q -p '" + script +
                      "' >/dev/null 2>&1")
                         .c_str()) == 0;
}

// The script orvane runs, as the referee's input: flattened, asynchronous
// cells made synchronous, flip-flops unmapped to plain .latch lines.
const std::string orvane_flow =
    "hierarchy -check -top TOP; proc; flatten; memory; async2sync; techmap; "
    "opt_clean; dffunmap";

std::string with_top(std::string commands, const std::string& top) {
  for (std::size_t at = commands.find("TOP"); at != std::string::npos;
       at = commands.find("TOP"))
    commands.replace(at, 3, top);
  return commands;
}

bool referee_says_equivalent(const scratch_folder& folder,
                             const std::string& first,
                             const std::string& second) {
  const std::string out = folder.file("dsec.out");
  const std::string command = "cd " + folder.path() +
                              " && berkeley-abc -c 'dsec " + first + " " +
                              second + "' > " + out + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return read_file(out).find("Networks are equivalent") != std::string::npos;
}

bool said_equivalent(const process_outcome& outcome) {
  return outcome.standard_output.find(" are equivalent\n") != std::string::npos;
}

std::set<std::string> folder_contents(const std::string& path) {
  std::set<std::string> names;
  if (DIR* folder = opendir(path.c_str())) {
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    closedir(folder);
  }
  return names;
}

// An environment variable set for the runs of one test, put back after.
class environment_setting {
public:
  environment_setting(const char* name, const std::string& value)
      : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~environment_setting() {
    if (had_)
      setenv(name_, before_.c_str(), 1);
    else
      unsetenv(name_);
  }
  environment_setting(const environment_setting&) = delete;
  environment_setting& operator=(const environment_setting&) = delete;

private:
  const char* name_;
  std::string before_;
  bool had_ = false;
};

struct design {
  const char* name;   // examples/verilog/<name>.v, <name>_wrong.v; the top
  bool asynchronous;  // async2sync changes it
};

const design designs[] = {{"counter", false}, {"traffic", false},
                          {"shift", false},   {"pipeline", false},
                          {"uart_tx", true},  {"fifo", false},
                          {"datapath", false}};

class verilog_one_command : public ::testing::Test {
protected:
  void SetUp() override {
    if (!tool_present("yosys"))
      GTEST_SKIP() << "yosys is not installed: Verilog is not read";
  }
};

TEST_F(verilog_one_command, each_design_against_its_twin_and_itself) {
  const bool referee = tool_present("berkeley-abc");
  for (const design& d : designs) {
    const std::string name = d.name;
    SCOPED_TRACE(name);
    scratch_folder folder;
    copy_example(folder, name + ".v");
    copy_example(folder, name + "_wrong.v");
    const std::string pair = name + "_" + name + "_wrong";

    const process_outcome twins =
        run_orvane_headless({name + ".v", name + "_wrong.v"}, folder.path());
    EXPECT_EQ(twins.exit_code, 0) << twins.standard_error;
    EXPECT_EQ(twins.standard_output,
              "parsing of " + name + ".v and " + name + "_wrong.v\nFile " +
                  name + ".v and file " + name +
                  "_wrong.v\n\n     are not equivalent !!!\n\n open file: " +
                  pair + ".rst for understanding ...\n");
    EXPECT_EQ(
        folder_contents(folder.path()),
        (std::set<std::string>{name + ".v", name + "_wrong.v", pair + ".log",
                               pair + ".rst", pair + ".vcd"}));
    const std::string warning =
        "warning: " + name + ".v: 5 flip-flops or latches are asynchronous";
    EXPECT_EQ(twins.standard_error.find(warning) != std::string::npos,
              d.asynchronous)
        << twins.standard_error;

    const process_outcome itself =
        run_orvane_headless({name + ".v", name + ".v"}, folder.path());
    EXPECT_EQ(itself.exit_code, 0) << itself.standard_error;
    EXPECT_TRUE(said_equivalent(itself)) << itself.standard_output;

    if (!referee) continue;
    const std::string flow = with_top(orvane_flow, name);
    ASSERT_TRUE(run_yosys(folder, name + ".v", flow, "design.blif"));
    ASSERT_TRUE(run_yosys(folder, name + "_wrong.v", flow, "twin.blif"));
    EXPECT_FALSE(referee_says_equivalent(folder, "design.blif", "twin.blif"));
  }
}

struct flow {
  const char* name;
  const char* commands;
};

// Copies yosys makes otherwise: its synthesis, a rewrite by abc, a
// sequential optimisation by abc that renames every register, and the
// state machine of the UART recoded one-hot (fsm needs the flip-flops
// without their enables and resets folded in).
const flow flows[] = {
    {"synth", "synth -top TOP; async2sync; dffunmap"},
    {"opt_abc",
     "hierarchy -top TOP; proc; flatten; memory; opt -full; async2sync; "
     "techmap; opt -full; abc; opt_clean; dffunmap"},
    {"abc_dff", "synth -top TOP; async2sync; dffunmap; abc -dff; opt_clean"},
    {"one_hot",
     "hierarchy -top TOP; proc; flatten; opt -nodffe -nosdff; "
     "fsm -encoding one-hot; memory; opt; async2sync; techmap; opt_clean; "
     "dffunmap"},
};

TEST_F(verilog_one_command, realistic_designs_against_their_yosys_copies) {
  if (!tool_present("berkeley-abc"))
    GTEST_SKIP() << "berkeley-abc is not installed: no referee";
  for (const char* name : {"uart_tx", "fifo", "datapath"}) {
    scratch_folder folder;
    const std::string source = std::string(name) + ".v";
    copy_example(folder, source);
    ASSERT_TRUE(
        run_yosys(folder, source, with_top(orvane_flow, name), "design.blif"));
    for (const flow& f : flows) {
      // Only the UART holds a state machine to recode.
      if (f.name == flows[3].name && std::string(name) != "uart_tx") continue;
      const std::string copy = std::string(f.name) + ".blif";
      SCOPED_TRACE(std::string(name) + " " + f.name);
      ASSERT_TRUE(run_yosys(folder, source, with_top(f.commands, name), copy));
      const process_outcome run =
          run_orvane_headless({source, copy}, folder.path());
      EXPECT_EQ(run.exit_code, 0) << run.standard_error;
      EXPECT_EQ(said_equivalent(run),
                referee_says_equivalent(folder, "design.blif", copy))
          << run.standard_output << run.standard_error;
    }
  }
}

TEST_F(verilog_one_command, the_uart_state_machine_is_recoded_one_hot) {
  // Else the one_hot copy above would check nothing new.
  scratch_folder folder;
  copy_example(folder, "uart_tx.v");
  ASSERT_TRUE(run_yosys(folder, "uart_tx.v",
                        with_top(flows[3].commands, "uart_tx"), "hot.blif"));
  ASSERT_TRUE(run_yosys(folder, "uart_tx.v", with_top(orvane_flow, "uart_tx"),
                        "plain.blif"));
  const auto latches = [&](const std::string& file) {
    const std::string text = read_file(folder.file(file));
    int count = 0;
    for (std::size_t at = text.find("\n.latch "); at != std::string::npos;
         at = text.find("\n.latch ", at + 1))
      ++count;
    return count;
  };
  EXPECT_EQ(latches("hot.blif"), latches("plain.blif") + 2);
}

const std::string two_tops =
    "module inner(input a, output b); assign b = ~a; endmodule\n"
    "module first(input a, output b); inner u(.a(a), .b(b)); endmodule\n"
    "module second(input a, output b); assign b = a; endmodule\n";

TEST_F(verilog_one_command, refusals_are_one_line_and_exit_code_1) {
  scratch_folder folder;
  copy_example(folder, "counter.v");
  write_file(folder.file("tops.v"), two_tops);
  write_file(folder.file("broken.v"),
             "module broken(input a, output b);\n  assign b = a &;\n"
             "endmodule\n");
  write_file(folder.file("empty.v"), "// nothing\n");
  struct refusal_case {
    std::vector<std::string> arguments;
    std::string standard_error;
  };
  const std::vector<refusal_case> cases = {
      {{"tops.v", "counter.v"},
       "cannot read tops.v: it holds several top modules (first, second); "
       "--top NAME chooses one\n"},
      {{"counter.v", "broken.v"},
       "yosys cannot read broken.v: broken.v:2: syntax error, unexpected "
       "';'\n"},
      {{"--top", "third", "tops.v", "tops.v"},
       "yosys cannot read tops.v: Module `third' not found!\n"},
      {{"empty.v", "counter.v"},
       "cannot read empty.v: it holds no Verilog module\n"},
      {{"--top", "a b", "tops.v", "tops.v"},
       "cannot hand the module name a b to yosys: a name of printable "
       "characters without blanks, '\"', ';' or '#' is needed\n"},
      {{"counter.v", "missing.v"}, "cannot open input file missing.v\n"},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.arguments[c.arguments.size() - 1]);
    const process_outcome run = run_orvane_headless(c.arguments, folder.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.standard_error, c.standard_error);
    EXPECT_EQ(run.standard_output,
              "parsing of " + c.arguments[c.arguments.size() - 2] + " and " +
                  c.arguments[c.arguments.size() - 1] + "\n");
  }
}

TEST_F(verilog_one_command, a_missing_yosys_is_said) {
  scratch_folder folder;
  copy_example(folder, "counter.v");
  const environment_setting no_yosys("PATH", "/nonexistent");
  const process_outcome run =
      run_orvane_headless({"counter.v", "counter.v"}, folder.path());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.standard_error,
            "cannot read counter.v: yosys, which turns Verilog into BLIF, is "
            "not installed (apt-get install yosys)\n");
}

TEST_F(verilog_one_command, top_chooses_and_verilog_meets_blif) {
  scratch_folder folder;
  write_file(folder.file("tops.v"), two_tops);
  write_file(folder.file("inverter.blif"),
             ".model inverter\n.inputs a\n.outputs b\n.names a b\n0 1\n.end\n");
  const process_outcome first = run_orvane_headless(
      {"--top", "first", "tops.v", "inverter.blif"}, folder.path());
  EXPECT_EQ(first.exit_code, 0) << first.standard_error;
  EXPECT_TRUE(said_equivalent(first));
  EXPECT_EQ(
      first.standard_output.rfind("parsing of tops.v and inverter.blif\n", 0),
      0u);
  EXPECT_TRUE(file_exists(folder.file("tops_inverter.rst")));
  const process_outcome second = run_orvane_headless(
      {"--top=second", "inverter", "tops.v"}, folder.path());
  EXPECT_EQ(second.exit_code, 0) << second.standard_error;
  EXPECT_FALSE(said_equivalent(second));
  EXPECT_TRUE(file_exists(folder.file("inverter_tops.vcd")));
}

// yosys reads a script's file names as glob(3) patterns and after its own
// rewrites: "b?.v" would read b1.v, "p\q.v" would read pq.v. A name with a
// double quote cannot be written in a script and is refused.
TEST_F(verilog_one_command, file_names_reach_yosys_as_they_are) {
  scratch_folder folder;
  const std::string inverter =
      "module m(input a, output b); assign b = ~a; endmodule\n";
  const std::string buffer =
      "module m(input a, output b); assign b = a; endmodule\n";
  for (const char* name : {"b?.v", "a b[1].v", "p\\q.v", "-x.v", "+x.v"})
    write_file(folder.file(name), inverter);
  for (const char* name : {"b1.v", "a b1.v", "pq.v"})
    write_file(folder.file(name), buffer);
  for (const char* name : {"b?.v", "a b[1].v", "p\\q.v", "-x.v", "+x.v"}) {
    SCOPED_TRACE(name);
    const process_outcome run =
        run_orvane_headless({"--", name, "b?.v"}, folder.path());
    EXPECT_EQ(run.exit_code, 0) << run.standard_error;
    EXPECT_TRUE(said_equivalent(run)) << run.standard_output;
  }
  write_file(folder.file("q\".v"), inverter);
  const process_outcome quoted =
      run_orvane_headless({"q\".v", "b?.v"}, folder.path());
  EXPECT_EQ(quoted.exit_code, 1);
  EXPECT_EQ(quoted.standard_error,
            "cannot hand q\".v to yosys: it holds a double quote, which a "
            "yosys script cannot hold; rename the file\n");
}

TEST_F(verilog_one_command, the_private_folder_goes_whatever_the_end) {
  scratch_folder folder;
  scratch_folder temporary;
  copy_example(folder, "counter.v");
  copy_example(folder, "counter_wrong.v");
  write_file(folder.file("tops.v"), two_tops);
  const environment_setting private_root("TMPDIR", temporary.path());
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"counter.v", "counter_wrong.v"},
                                             {"counter.v", "tops.v"},
                                             {"counter.v", "counter.v"}}) {
    const process_outcome run = run_orvane_headless(arguments, folder.path());
    EXPECT_NE(run.exit_code, -1);
    EXPECT_EQ(folder_contents(temporary.path()), std::set<std::string>{})
        << arguments[1];
  }
}

}  // namespace
