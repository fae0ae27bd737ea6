// End to end: a not-equivalent verdict writes NAME1_NAME2.vcd beside the
// result file, the first violating path as a waveform that the tests' own
// BLIF simulator confirms (waveform_check.h); an equivalent verdict writes
// none. Pairs: the shipped examples, small files that reach the corners of
// the dump (free registers, a register that is also an output, names a VCD
// reader could mistake, two files of one name, buses), a counter made by
// yosys, and published circuits against mutants with one cover literal
// flipped. Buses are checked as the dump declares them and as the numbers
// they give at every rising edge of the clock.
#include "cover_mutation.h"
#include "orvane_process.h"
#include "vcd_reading.h"
#include "waveform_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";

std::string fixture(const std::string& name) {
  return read_file(std::string(ORVANE_SOURCE_DIR) +
                   "/tests/e2e/waveform_fixtures/" + name + ".blif");
}

std::string corpus_folder() {
  if (const char* corpus = std::getenv("ORVANE_CORPUS")) return corpus;
  return std::string(ORVANE_SOURCE_DIR) + "/../shared/blif";
}

struct pair_run {
  process_outcome outcome;
  std::string result;
  std::string waveform;
  bool waveform_exists = false;
};

// Writes both files (their names may hold a folder) and runs orvane on them.
pair_run run_pair(const std::string& first_name, const std::string& first_text,
                  const std::string& second_name,
                  const std::string& second_text,
                  const std::vector<std::string>& options = {}) {
  scratch_folder folder;
  for (const auto& [name, text] :
       {std::pair{first_name, first_text}, {second_name, second_text}}) {
    std::filesystem::create_directories(
        std::filesystem::path(folder.file(name + ".blif")).parent_path());
    write_file(folder.file(name + ".blif"), text);
  }
  const std::string stem =
      first_name + "_" + std::filesystem::path(second_name).filename().string();
  pair_run run;
  std::vector<std::string> arguments = options;
  arguments.push_back(first_name);
  arguments.push_back(second_name);
  run.outcome = run_orvane_headless(arguments, folder.path());
  run.result = read_file(folder.file(stem + ".rst"));
  run.waveform_exists = file_exists(folder.file(stem + ".vcd"));
  run.waveform = read_file(folder.file(stem + ".vcd"));
  return run;
}

bool not_equivalent(const pair_run& run) {
  return run.outcome.exit_code == 0 &&
         run.outcome.standard_output.find("are not equivalent !!!") !=
             std::string::npos;
}

struct dump_case {
  const char* what;
  std::string first_name;
  std::string first_text;
  std::string second_name;
  std::string second_text;
  std::string first_scope;
  std::string second_scope;
  // Registers without a value at 0 make the pair equivalent: only --free
  // parts it.
  bool equivalent_by_default = false;
};

const std::string f_is_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_not_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n0 1\n.end\n";
const std::string c1 =
    ".model c1\n.inputs a b c\n.outputs o\n.names a b t\n11 1\n"
    ".names t a c o\n011 1\n.end\n";
const std::string d1 =
    ".model d1\n.inputs a b c\n.outputs o\n.names a b t\n11 1\n"
    ".names t a c o\n010 1\n.end\n";
const std::string reset =
    ".model reset\n.inputs a\n.outputs f\n.latch a r 0\n"
    ".names r f\n1 1\n.end\n";
// A register without initial value, read at the first step: only a start
// at 1 differs from `reset`, so the dump must start it at 1.
const std::string bare =
    ".model bare\n.inputs a\n.outputs f\n.latch a q re clk\n"
    ".names q f\n1 1\n.end\n";
const std::string care =
    ".model care\n.inputs a b\n.outputs f\n.names a b f\n11 1\n"
    ".exdc\n.names a b f\n01 1\n.end\n";
const std::string b_only =
    ".model b_only\n.inputs a b\n.outputs f\n.names b f\n1 1\n.end\n";
// A two-bit counter enabled by "$end" (a VCD keyword), its registers
// driving the outputs v[0] and v<1> directly, against one whose high bit
// toggles on every enabled step: they part when the count reaches 1.
const std::string counter =
    ".model counter\n.inputs $end\n.outputs v[0] v<1>\n"
    ".latch n0 v[0] 0\n.latch n1 v<1> 0\n"
    ".names $end v[0] n0\n10 1\n01 1\n"
    ".names $end v[0] v<1> n1\n-01 1\n0-1 1\n110 1\n.end\n";
const std::string toggler =
    ".model toggler\n.inputs $end\n.outputs v[0] v<1>\n"
    ".latch n0 v[0] 0\n.latch n1 v<1> 0\n"
    ".names $end v[0] n0\n10 1\n01 1\n"
    ".names $end v<1> n1\n10 1\n01 1\n.end\n";

std::vector<dump_case> dump_cases() {
  const std::string binary = read_file(examples + "controller_binary.blif");
  const std::string wrong =
      read_file(examples + "controller_onehot_wrong.blif");
  return {
      {"shipped controllers, one wrong transition", "controller_binary", binary,
       "controller_onehot_wrong", wrong, "c1_controller_binary",
       "c2_controller_onehot_wrong"},
      {"one step, no register", "one", f_is_a, "two", f_is_not_a, "c1_one",
       "c2_two"},
      {"a split on a product", "one", c1, "two", d1, "c1_one", "c2_two"},
      {"a register of unknown initial value", "one", bare, "two", reset,
       "c1_one", "c2_two", true},
      {"an external don't-care network", "one", care, "two", b_only, "c1_one",
       "c2_two"},
      {"registers that are outputs, odd names", "one", counter, "two", toggler,
       "c1_one", "c2_two"},
      {"two files of one name", "one", f_is_a, "sub/one", f_is_not_a, "c1_one",
       "c2_one"},
      {"a counter on a bus", "counter", fixture("counter"), "counter_mod12",
       fixture("counter_mod12"), "c1_counter", "c2_counter_mod12"},
      {"a state register on a bus", "traffic_light", fixture("traffic_light"),
       "traffic_light_wrong", fixture("traffic_light_wrong"),
       "c1_traffic_light", "c2_traffic_light_wrong"},
  };
}

// By default and with every value checked (--free).
TEST(waveform_dump, the_first_path_replays_on_both_files) {
  for (const dump_case& c : dump_cases())
    for (const bool free_values : {false, true}) {
      if (c.equivalent_by_default && !free_values) continue;
      SCOPED_TRACE(std::string(c.what) + (free_values ? ", --free" : ""));
      const pair_run run =
          run_pair(c.first_name, c.first_text, c.second_name, c.second_text,
                   free_values ? std::vector<std::string>{"--free"}
                               : std::vector<std::string>{});
      ASSERT_TRUE(not_equivalent(run)) << run.outcome.standard_output;
      ASSERT_TRUE(run.waveform_exists);
      EXPECT_EQ(waveform_disagreement(run.waveform, run.result,
                                      {c.first_text, c.first_scope},
                                      {c.second_text, c.second_scope}),
                "");
    }
}

struct bus_case {
  const char* first;
  const char* second;
  std::string declarations;  // from $timescale to $enddefinitions
  // Vectors by their path, with their values at every rising edge of the clock.
  std::map<std::string, std::vector<std::string>> samples;
};

// The values of a vector at the samples (the even time stamps, where the
// clock rises).
std::vector<std::string> sampled(const std::vector<std::string>& values) {
  std::vector<std::string> at_samples;
  for (std::size_t i = 0; i < values.size(); i += 2)
    at_samples.push_back(values[i]);
  return at_samples;
}

std::string between(const std::string& text, const std::string& from,
                    const std::string& to) {
  const std::size_t start = text.find(from);
  const std::size_t end = text.find(to, start);
  if (start == std::string::npos || end == std::string::npos) return "";
  return text.substr(start, end + to.size() - start);
}

// A counter whose twin wraps after 11, and a state machine whose state
// register is a bus: each bus is one vector, most significant bit first, in
// scopes that say which file is which, the first file's first, beside a
// clock of the step.
TEST(waveform_dump, buses_are_vectors_read_most_significant_bit_first) {
  const bus_case cases[] = {
      {"counter",
       "counter_mod12",
       "$timescale 1 ns $end\n"
       "$scope module orvane $end\n$var wire 1 ! clock $end\n$var wire 1 \" "
       "clk $end\n"
       "$var wire 1 # en $end\n$var wire 1 $ equiv $end\n"
       "$scope module c1_counter $end\n$var wire 4 % q [3:0] $end\n"
       "$var reg 4 & q#reg [3:0] $end\n$upscope $end\n"
       "$scope module c2_counter_mod12 $end\n$var wire 4 ' q [3:0] $end\n"
       "$var reg 4 ( q#reg [3:0] $end\n$upscope $end\n$upscope $end\n"
       "$enddefinitions $end\n",
       {{"orvane.c1_counter.q",
         {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
          "1000", "1001", "1010", "1011", "1100", "xxxx"}},
        {"orvane.c1_counter.q#reg",
         {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
          "1000", "1001", "1010", "1011", "1100", "1101"}},
        {"orvane.c2_counter_mod12.q",
         {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
          "1000", "1001", "1010", "1011", "0000", "xxxx"}},
        {"orvane.c2_counter_mod12.q#reg",
         {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
          "1000", "1001", "1010", "1011", "0000", "0001"}}}},
      {"traffic_light",
       "traffic_light_wrong",
       "$timescale 1 ns $end\n"
       "$scope module orvane $end\n$var wire 1 ! clock $end\n$var wire 1 \" "
       "car $end\n"
       "$var wire 1 # clk $end\n$var wire 1 $ equiv $end\n"
       "$scope module c1_traffic_light $end\n$var wire 1 % go $end\n"
       "$var wire 1 & stop $end\n$var wire 1 ' warn $end\n$var reg 2 ( state "
       "[1:0] $end\n"
       "$upscope $end\n"
       "$scope module c2_traffic_light_wrong $end\n$var wire 1 ) go $end\n"
       "$var wire 1 * stop $end\n$var wire 1 + warn $end\n$var reg 2 , state "
       "[1:0] $end\n"
       "$upscope $end\n$upscope $end\n"
       "$enddefinitions $end\n",
       {{"orvane.c1_traffic_light.state", {"00", "01", "10", "00", "01"}},
        {"orvane.c2_traffic_light_wrong.state",
         {"00", "01", "10", "01", "10"}}}},
  };
  for (const bus_case& c : cases) {
    SCOPED_TRACE(c.first);
    const pair_run run =
        run_pair(c.first, fixture(c.first), c.second, fixture(c.second));
    ASSERT_TRUE(not_equivalent(run)) << run.outcome.standard_output;
    EXPECT_EQ(between(run.waveform, "$timescale", "$enddefinitions $end\n"),
              c.declarations);
    const vcd_contents dump = read_vcd(run.waveform);
    ASSERT_EQ(dump.error, "");
    for (const auto& [vector, values] : c.samples)
      EXPECT_EQ(sampled(dump.vector_values.at(vector)), values) << vector;
  }
}

// Registers without an initial value: under --free same-named ones of the
// two files start alike, others apart as the path needs; all at 0 by
// default or with --zero-init (the circuits then part a step later); either way
// the dump replays on both files and shows none of the reader's own signals.
TEST(waveform_dump, registers_without_initial_value_start_as_the_run_has_them) {
  const std::string follows =
      ".model m\n.inputs a\n.outputs f\n.latch a q\n.names q f\n1 1\n.end\n";
  const std::string negates =
      ".model m\n.inputs a\n.outputs f\n.latch n q\n.names a n\n0 1\n"
      ".names q f\n1 1\n.end\n";
  const std::string other_name =
      ".model m\n.inputs a\n.outputs f\n.latch a r\n.names r f\n1 1\n.end\n";
  const std::string negates_other =
      ".model m\n.inputs a\n.outputs f\n.latch n r\n.names a n\n0 1\n"
      ".names r f\n1 1\n.end\n";
  const struct {
    const char* what;
    std::string second;
    std::vector<std::string> options;
    std::string second_register;
    bool alike;
    std::size_t steps;
  } cases[] = {
      {"same name: alike, parted a step later",
       negates,
       {"--free"},
       "q",
       true,
       2},
      {"other names: apart from the start",
       other_name,
       {"--free"},
       "r",
       false,
       1},
      {"other names by default: both at 0", negates_other, {}, "r", true, 2},
      {"other names with --zero-init: both at 0",
       negates_other,
       {"--zero-init"},
       "r",
       true,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const pair_run run = run_pair("one", follows, "two", c.second, c.options);
    ASSERT_TRUE(not_equivalent(run))
        << run.outcome.standard_output << run.outcome.standard_error;
    const vcd_contents dump = read_vcd(run.waveform);
    ASSERT_EQ(dump.error, "");
    const std::string& first = dump.signals.at("orvane.c1_one.q");
    const std::string& second =
        dump.signals.at("orvane.c2_two." + c.second_register);
    EXPECT_EQ(first[0] == second[0], c.alike) << first << " " << second;
    EXPECT_EQ(dump.times.size(), 2 * (c.steps + 1));
    for (const auto& [signal, values] : dump.signals)
      EXPECT_EQ(signal.find('#'), std::string::npos) << signal;
    EXPECT_EQ(waveform_disagreement(run.waveform, run.result,
                                    {follows, "c1_one"}, {c.second, "c2_two"}),
              "");
  }
}

// The dump's clock steps aside for an input of its name, and for a bus of
// that name.
TEST(waveform_dump, the_clock_takes_no_name_of_the_circuits) {
  const std::string one_input =
      ".model m\n.inputs clock\n.outputs f\n.names clock f\n1 1\n.end\n";
  const std::string not_one_input =
      ".model m\n.inputs clock\n.outputs f\n.names clock f\n0 1\n.end\n";
  const std::string bus =
      ".model m\n.inputs clock[0] clock[1] clock_\n.outputs f\n"
      ".names clock[0] clock[1] clock_ f\n111 1\n.end\n";
  const std::string not_bus =
      ".model m\n.inputs clock[0] clock[1] clock_\n.outputs f\n"
      ".names clock[0] clock[1] clock_ f\n011 1\n.end\n";
  const struct {
    std::string first;
    std::string second;
    std::string top;
  } cases[] = {
      {one_input, not_one_input,
       "$scope module orvane $end\n$var wire 1 ! clock_ $end\n$var wire 1 \" "
       "clock $end\n"},
      {bus, not_bus,
       "$scope module orvane $end\n$var wire 1 ! clock__ $end\n$var wire 2 \" "
       "clock [1:0] $end\n"
       "$var wire 1 # clock_ $end\n"},
  };
  for (const auto& c : cases) {
    const pair_run run = run_pair("one", c.first, "two", c.second);
    ASSERT_TRUE(not_equivalent(run)) << run.outcome.standard_output;
    EXPECT_NE(run.waveform.find(c.top), std::string::npos) << run.waveform;
  }
}

// A counter as yosys makes it from Verilog, against a twin that wraps after
// 11: yosys's names of the bits become one vector that counts.
TEST(waveform_dump, a_yosys_counter_is_one_vector) {
  if (std::system("command -v yosys >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "yosys is not installed: the yosys counter is skipped "
                    "(scripts/setup installs it)";
  const std::string verilog =
      "module counter(input clk, input en, output reg [3:0] q);\n"
      "  initial q = 0;\n"
      "  always @(posedge clk) if (en) q <= NEXT;\n"
      "endmodule\n";
  scratch_folder folder;
  for (const auto& [name, next] :
       {std::pair{"count16", "q + 1"}, {"count12", "q == 11 ? 0 : q + 1"}}) {
    std::string source = verilog;
    source.replace(source.find("NEXT"), 4, next);
    write_file(folder.file(std::string(name) + ".v"), source);
    const std::string command =
        "cd '" + folder.path() + "' && yosys -q -p 'read_verilog " + name +
        ".v; synth -top counter; dffunmap; write_blif " + name +
        ".blif' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << name;
  }
  const pair_run run =
      run_pair("count16", read_file(folder.file("count16.blif")), "count12",
               read_file(folder.file("count12.blif")));
  ASSERT_TRUE(not_equivalent(run)) << run.outcome.standard_output;
  const vcd_contents dump = read_vcd(run.waveform);
  ASSERT_EQ(dump.error, "");
  EXPECT_EQ(dump.vector_ranges.at("orvane.c1_count16.q"), "[3:0]");
  EXPECT_EQ(sampled(dump.vector_values.at("orvane.c1_count16.q")),
            (std::vector<std::string>{"0000", "0001", "0010", "0011", "0100",
                                      "0101", "0110", "0111", "1000", "1001",
                                      "1010", "1011", "1100", "xxxx"}));
  EXPECT_EQ(waveform_disagreement(
                run.waveform, run.result,
                {read_file(folder.file("count16.blif")), "c1_count16"},
                {read_file(folder.file("count12.blif")), "c2_count12"}),
            "");
}

TEST(waveform_dump, equivalent_files_leave_no_dump) {
  const pair_run run = run_pair(
      "controller_binary", read_file(examples + "controller_binary.blif"),
      "controller_onehot", read_file(examples + "controller_onehot.blif"));
  EXPECT_NE(run.outcome.standard_output.find(" are equivalent\n"),
            std::string::npos);
  EXPECT_FALSE(run.waveform_exists);
}

// Published circuits that check in well under a second each, against two
// mutants each; a mutant that happens to be equivalent must leave no dump.
const char* const corpus_circuits[] = {
    "mcnc/dk27",     "mcnc/bbtas",  "mcnc/lion9",     "mcnc/train4",
    "mcnc/beecount", "iscas89/s27", "iscas89/s208.1", "iscas89/s386"};

TEST(waveform_dump, published_circuits_against_mutants_replay) {
  if (!std::filesystem::exists(corpus_folder()))
    GTEST_SKIP() << "no corpus in " << corpus_folder()
                 << ": the published circuits are skipped";
  int dumps = 0;
  for (const char* circuit : corpus_circuits) {
    const std::string original =
        read_file(corpus_folder() + "/" + circuit + ".blif");
    ASSERT_FALSE(original.empty()) << circuit;
    for (const literal_position& position : chosen_literals(original, 2)) {
      const std::string mutant = flip_literal(original, position);
      SCOPED_TRACE(std::string(circuit) + ", mutant at line " +
                   std::to_string(position.line + 1) + ", column " +
                   std::to_string(position.column + 1));
      const pair_run run = run_pair("c", original, "mutant", mutant);
      ASSERT_EQ(run.outcome.exit_code, 0) << run.outcome.standard_error;
      if (!not_equivalent(run)) {
        EXPECT_FALSE(run.waveform_exists);
        continue;
      }
      ++dumps;
      ASSERT_TRUE(run.waveform_exists);
      EXPECT_EQ(
          waveform_disagreement(run.waveform, run.result, {original, "c1_c"},
                                {mutant, "c2_mutant"}),
          "");
    }
  }
  std::cout << "[waveform] " << dumps << " dumps of published circuits replayed"
            << std::endl;
}

}  // namespace
