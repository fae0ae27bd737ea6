// --certificate: the model, the witness of an equivalence and the trace of
// a difference, for pairs decided by each engine; each certificate is
// accepted by orvane-check, the model gives berkeley-abc orvane's verdict,
// and corrupted certificates, or one of a deliberately wrong engine, are
// refused.
#include "certificate_check.h"
#include "orvane_process.h"
#include "referee.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";

// A 4-bit counter that counts while `en` is 1 and wraps from 5 to 0; its
// output is 1 when it reads 15, which it never does. Ten unreachable
// states lead to 15 one after the other, so no induction of a few steps
// proves it against a constant 0: reachability does.
std::string counter_never_fifteen() {
  std::string text = ".model counter\n.inputs en\n.outputs o\n";
  for (int bit = 0; bit < 4; ++bit)
    text +=
        ".latch n" + std::to_string(bit) + " q" + std::to_string(bit) + " 0\n";
  for (int bit = 0; bit < 4; ++bit) {
    text += ".names en q0 q1 q2 q3 n" + std::to_string(bit) + "\n";
    for (int state = 0; state < 16; ++state)
      for (int en = 0; en < 2; ++en) {
        const int next = en == 0 ? state : state == 5 ? 0 : (state + 1) % 16;
        if ((next >> bit & 1) == 0) continue;
        text += std::to_string(en);
        for (int b = 0; b < 4; ++b) text += std::to_string(state >> b & 1);
        text += " 1\n";
      }
  }
  return text + ".names q0 q1 q2 q3 o\n1111 1\n.end\n";
}
const std::string constant_zero =
    ".model zero\n.inputs en\n.outputs o\n.names o\n.end\n";

// The output follows the input one step later, against a constant 0: the
// only difference needs x = 1 in the first step.
const std::string delayed_input =
    ".model delayed\n.inputs x\n.outputs y\n.latch x q 0\n"
    ".names q y\n1 1\n.end\n";
const std::string never_one =
    ".model never\n.inputs x\n.outputs y\n.names y\n.end\n";

// Three registers and an input; the output is 1 in the two states where q0
// and q1 are both 1, which the start state never reaches. Found by search:
// the signal equivalences that simulation suggests are inductive over two
// steps, not over one, so signal correspondence proves it at depth 2.
const std::string two_step_machine =
    ".model two_step\n.inputs x\n.outputs o\n"
    ".latch n0 q0 0\n.latch n1 q1 0\n.latch n2 q2 0\n"
    ".names x q0 q1 q2 n0\n"
    "0000 1\n1010 1\n0110 1\n0001 1\n1101 1\n1011 1\n0111 1\n1111 1\n"
    ".names x q0 q1 q2 n1\n1000 1\n0100 1\n0010 1\n0110 1\n0001 1\n"
    ".names x q0 q1 q2 n2\n"
    "0000 1\n1000 1\n0010 1\n1010 1\n1110 1\n0001 1\n1001 1\n0111 1\n"
    ".names q0 q1 o\n11 1\n.end\n";
const std::string constant_zero_of_x =
    ".model zero\n.inputs x\n.outputs o\n.names o\n.end\n";
// Two registers without an initial value (at 0, or free under --free),
// the output read through an inverter pair in the second file.
const std::string shift_without_start =
    ".model shift\n.inputs x\n.outputs y\n.latch x q\n.latch q r\n"
    ".names q r y\n11 1\n.end\n";
const std::string shift_through_inverters =
    ".model inverted\n.inputs x\n.outputs y\n.latch x q\n.latch q r\n"
    ".names q nq\n0 1\n.names nq r y\n01 1\n.end\n";

struct certified_pair {
  const char* name;
  std::string first, second;  // BLIF texts
  std::vector<std::string> options;
  bool equivalent;
  // A line of the result file that names the deciding engine; empty when
  // the exploration decides (it writes no such line). The witness of an
  // equivalence the exploration decided is the set of states it reached.
  std::string method;
};

std::string example(const char* name) {
  return read_file(examples + name + ".blif");
}

std::vector<certified_pair> certified_pairs() {
  const std::string binary = example("controller_binary");
  const std::string onehot = example("controller_onehot");
  const std::string wrong = example("controller_onehot_wrong");
  const std::string counter = counter_never_fifteen();
  const std::vector<std::string> prover = {"--limit", "1"};
  return {
      {"examples_by_exploration", binary, onehot, {}, true, ""},
      {"examples_by_reference_search",
       binary,
       onehot,
       {"--reference"},
       true,
       ""},
      {"examples_by_correspondence", binary, onehot, prover, true,
       "PROVED BY INDUCTION WITH SIGNAL CORRESPONDENCE AT DEPTH 1"},
      {"examples_by_reachability",
       binary,
       onehot,
       {"--limit", "1", "--induction-depth", "0"},
       true,
       "PROVED BY PROPERTY-DIRECTED REACHABILITY"},
      {"counter_by_exploration", counter, constant_zero, {}, true, ""},
      {"two_step_machine_by_correspondence_at_depth_2", two_step_machine,
       constant_zero_of_x, prover, true,
       "PROVED BY INDUCTION WITH SIGNAL CORRESPONDENCE AT DEPTH 2"},
      {"counter_by_reference_search",
       counter,
       constant_zero,
       {"--reference"},
       true,
       ""},
      {"registers_at_zero_by_exploration",
       shift_without_start,
       shift_through_inverters,
       {},
       true,
       ""},
      {"free_registers_by_exploration",
       shift_without_start,
       shift_through_inverters,
       {"--free"},
       true,
       ""},
      {"free_registers_by_reference_search",
       shift_without_start,
       shift_through_inverters,
       {"--free", "--reference"},
       true,
       ""},
      // Reachability over the classes proved by induction over 2 and 3
      // steps: the witness keeps the earlier steps.
      {"counter_by_reachability_over_classes", counter, constant_zero, prover,
       true, "PROVED BY PROPERTY-DIRECTED REACHABILITY"},
      {"counter_by_reachability_over_deeper_classes",
       counter,
       constant_zero,
       {"--limit", "1", "--induction-depth", "3"},
       true,
       "PROVED BY PROPERTY-DIRECTED REACHABILITY"},
      {"wrong_example_by_exploration", binary, wrong, {}, false, ""},
      {"wrong_example_by_reference_search",
       binary,
       wrong,
       {"--reference"},
       false,
       ""},
      {"wrong_example_by_prover", binary, wrong, prover, false, "FOUND BY "},
      {"delayed_input_by_exploration", delayed_input, never_one, {}, false, ""},
      {"delayed_input_by_bounded_model_checking",
       delayed_input,
       never_one,
       {"--limit", "1"},
       false,
       "FOUND BY "},
  };
}

// One run with --certificate on a pair, in a folder of its own.
struct certified_run {
  scratch_folder folder;
  process_outcome outcome;
  std::string result;
};

void run_certified(certified_run& run, const certified_pair& pair,
                   std::vector<std::string> extra = {}) {
  write_file(run.folder.file("one.blif"), pair.first);
  write_file(run.folder.file("two.blif"), pair.second);
  std::vector<std::string> arguments = pair.options;
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  arguments.insert(arguments.end(),
                   {"--verbose", "--certificate", "one", "two"});
  run.outcome = run_orvane_headless(arguments, run.folder.path());
  run.result = read_file(run.folder.file("one_two.rst"));
}

// Test names say the pair; the texts would only clutter the output.
void PrintTo(const certified_pair& pair, std::ostream* out) {
  *out << pair.name;
}

class certificate_table : public ::testing::TestWithParam<certified_pair> {};

TEST_P(certificate_table, every_certificate_checks_and_the_model_agrees) {
  const certified_pair& pair = GetParam();
  certified_run run;
  run_certified(run, pair);
  ASSERT_EQ(run.outcome.exit_code, 0) << run.outcome.standard_error;
  EXPECT_EQ(
      run.outcome.standard_output.find("are equivalent") != std::string::npos,
      pair.equivalent)
      << run.outcome.standard_output;
  if (pair.method.empty())
    EXPECT_EQ(run.result.find(" BY "), std::string::npos) << run.result;
  else
    EXPECT_NE(run.result.find(pair.method), std::string::npos) << run.result;
  if (pair.equivalent) {
    EXPECT_NE(run.outcome.standard_error.find(
                  pair.method.empty()
                      ? "\nwitness from the states the exploration reached: "
                      : "\nwitness from the prover's proof\n"),
              std::string::npos)
        << run.outcome.standard_error;
  }

  const std::string& folder = run.folder.path();
  ASSERT_TRUE(file_exists(run.folder.file("one_two.aig")));
  EXPECT_EQ(file_exists(run.folder.file("one_two.witness.aig")),
            pair.equivalent);
  EXPECT_EQ(file_exists(run.folder.file("one_two.cex")), !pair.equivalent);
  const checker_outcome checked =
      run_checker(folder, "one_two.aig",
                  pair.equivalent ? "one_two.witness.aig" : "one_two.cex");
  EXPECT_EQ(checked.exit_code, 0)
      << checked.standard_output << checked.standard_error;
  if (pair.equivalent)
    EXPECT_EQ(checked.standard_output, "certificate valid\n");
  else
    EXPECT_EQ(checked.standard_output.rfind("trace valid: ", 0), 0u)
        << checked.standard_output;

  if (!referee_available()) GTEST_SKIP() << "berkeley-abc is not installed";
  EXPECT_EQ(referee_model_verdict(folder, "one_two.aig"),
            pair.equivalent ? "safe" : "unsafe");
}

INSTANTIATE_TEST_SUITE_P(
    pairs_by_engine, certificate_table, ::testing::ValuesIn(certified_pairs()),
    [](const ::testing::TestParamInfo<certified_pair>& info) {
      return std::string(info.param.name);
    });

TEST(certificate, model_names_inputs_and_registers_as_the_files_do) {
  certified_run run;
  run_certified(run, {"", delayed_input, never_one, {}, false, ""});
  const std::string model = read_file(run.folder.file("one_two.aig"));
  // Header, the register's next state (the input) and the bad literal (the
  // register), no gates, then the symbols.
  EXPECT_EQ(model,
            "aig 2 1 1 0 0 1\n2\n4\ni0 x\nl0 autom1_q\nb0 equiv#fails\n");
  // The result file's first path: x in both steps.
  EXPECT_EQ(read_file(run.folder.file("one_two.cex")), "1\nb0\n0\n1\n1\n.\n");
}

TEST(certificate, a_corrupted_certificate_is_refused) {
  certified_run equal;
  run_certified(equal, certified_pairs()[0]);
  const std::string model = read_file(equal.folder.file("one_two.aig"));
  const std::string witness =
      read_file(equal.folder.file("one_two.witness.aig"));
  // The invariant's last gate feeds bad: negating its input states the
  // opposite of the invariant, which the reset state contradicts.
  write_file(equal.folder.file("flipped.aig"),
             with_gate_input_negated(witness, aiger_and_count(witness) - 1));
  const checker_outcome flipped =
      run_checker(equal.folder.path(), "one_two.aig", "flipped.aig");
  EXPECT_EQ(flipped.exit_code, 1);
  EXPECT_NE(flipped.standard_output.find(
                "certificate invalid: the Base check fails\n"),
            std::string::npos)
      << flipped.standard_output;
  // A register of the model that starts elsewhere than the witness's.
  write_file(equal.folder.file("restarted.aig"),
             with_latch_start_changed(model, 0));
  const checker_outcome restarted =
      run_checker(equal.folder.path(), "restarted.aig", "one_two.witness.aig");
  EXPECT_EQ(restarted.exit_code, 1);
  EXPECT_NE(restarted.standard_output.find("the Reset check fails"),
            std::string::npos)
      << restarted.standard_output;

  certified_run differ;
  run_certified(differ, {"", delayed_input, never_one, {}, false, ""});
  // Without x = 1 in the first step the output stays 0.
  write_file(differ.folder.file("flipped.cex"), "1\nb0\n0\n0\n0\n.\n");
  const checker_outcome quiet =
      run_checker(differ.folder.path(), "one_two.aig", "flipped.cex");
  EXPECT_EQ(quiet.exit_code, 1) << quiet.standard_output;
  write_file(differ.folder.file("restarted.aig"),
             with_latch_start_changed(
                 read_file(differ.folder.file("one_two.aig")), 0));
  const checker_outcome restarted_trace =
      run_checker(differ.folder.path(), "restarted.aig", "one_two.cex");
  EXPECT_EQ(restarted_trace.exit_code, 1) << restarted_trace.standard_output;
}

TEST(certificate, the_checker_catches_an_engine_that_skips_a_refinement) {
  const certified_pair pair = {
      "", counter_never_fifteen(), constant_zero, {"--limit", "1"}, true, ""};
  // The test-only hook of signal correspondence: the first refinement of
  // its inductive step is undone, so it claims classes it did not prove.
  ASSERT_EQ(setenv("ORVANE_TEST_SKIP_REFINEMENT", "1", 1), 0);
  certified_run run;
  run_certified(run, pair);
  unsetenv("ORVANE_TEST_SKIP_REFINEMENT");
  EXPECT_NE(run.result.find("PROVED BY INDUCTION WITH SIGNAL CORRESPONDENCE"),
            std::string::npos)
      << run.result;
  const checker_outcome checked =
      run_checker(run.folder.path(), "one_two.aig", "one_two.witness.aig");
  EXPECT_EQ(checked.exit_code, 1);
  EXPECT_EQ(checked.standard_output,
            "certificate invalid: the Step check fails\n");
}

TEST(certificate, stale_certificate_files_go_and_others_stay_without_option) {
  certified_run run;
  write_file(run.folder.file("one_two.witness.aig"), "stale");
  run_certified(run, {"", delayed_input, never_one, {}, false, ""});
  // The run found a difference: no witness of an earlier run stays.
  EXPECT_FALSE(file_exists(run.folder.file("one_two.witness.aig")));
  EXPECT_TRUE(file_exists(run.folder.file("one_two.cex")));

  scratch_folder plain;
  write_file(plain.file("one.blif"), delayed_input);
  write_file(plain.file("two.blif"), never_one);
  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, plain.path());
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_FALSE(file_exists(plain.file("one_two.aig")));
  EXPECT_FALSE(file_exists(plain.file("one_two.cex")));
}

TEST(certificate, a_file_that_cannot_be_written_is_named_and_fails_the_run) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), delayed_input);
  write_file(folder.file("two.blif"), never_one);
  ASSERT_EQ(std::system(("mkdir '" + folder.file("one_two.aig") + "'").c_str()),
            0);
  const process_outcome outcome =
      run_orvane_headless({"--certificate", "one", "two"}, folder.path());
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_NE(outcome.standard_error.find(
                "cannot write certificate file one_two.aig\n"),
            std::string::npos)
      << outcome.standard_error;
  // The verdict and the rest of the certificate are still there.
  EXPECT_NE(outcome.standard_output.find("are not equivalent"),
            std::string::npos);
  EXPECT_TRUE(file_exists(folder.file("one_two.cex")));
}

}  // namespace
