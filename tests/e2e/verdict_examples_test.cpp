// End to end on the shipped examples: the two encodings of the controller
// are equivalent, the wrong transition is found with its paths, and outputs
// that cannot be paired stop the run. Outputs, log and result file byte for
// byte, the seconds figure aside.
#include "pair_run.h"
#include "verdict_fixtures/expected_trace.h"

#include <gtest/gtest.h>

namespace {

using namespace verdict_fixtures;

// ORVANE_SOURCE_DIR must be defined by the build. The examples are read from the source tree and
// copied into a scratch folder, so a run never writes into the tree.
const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";

// Each trace is the log text expected for one example file, in the order expected_trace writes
// latches and tables; the log is compared byte for byte.
const std::string binary_trace = expected_trace(
    "controller_binary", {"start", "stop"}, {"busy", "done"},
    {latch("n0", "s0", "0"), latch("n1", "s1", "0"),
     table({"s1", "s0", "start", "stop", "n0"}, {"001- 1", "01-0 1"}),
     table({"s1", "s0", "stop", "n1"}, {"011 1"}),
     table({"s1", "s0", "busy"}, {"01 1"}),
     table({"s1", "s0", "done"}, {"10 1"})});

const std::string onehot_trace = expected_trace(
    "controller_onehot", {"start", "stop"}, {"busy", "done"},
    {latch("next_idle", "idle", "1"), latch("next_running", "running", "0"),
     latch("next_finished", "finished", "0"),
     table({"idle", "start", "finished", "next_idle"}, {"10- 1", "--1 1"}),
     table({"idle", "start", "running", "stop", "next_running"},
           {"11-- 1", "--10 1"}),
     table({"running", "stop", "next_finished"}, {"11 1"}),
     table({"running", "busy"}, {"1 1"}),
     table({"finished", "done"}, {"1 1"})});

// Differs from onehot_trace in two tables: idle is re-entered only by staying idle without start,
// and finished holds itself, so once reached, done stays 1.
const std::string wrong_trace = expected_trace(
    "controller_onehot_wrong", {"start", "stop"}, {"busy", "done"},
    {latch("next_idle", "idle", "1"), latch("next_running", "running", "0"),
     latch("next_finished", "finished", "0"),
     table({"idle", "start", "next_idle"}, {"10 1"}),
     table({"idle", "start", "running", "stop", "next_running"},
           {"11-- 1", "--10 1"}),
     table({"running", "stop", "finished", "next_finished"},
           {"11- 1", "--1 1"}),
     table({"running", "busy"}, {"1 1"}),
     table({"finished", "done"}, {"1 1"})});

// The same machine as controller_binary except that the output done is called finished, which
// leaves busy as the only output the two files share.
const std::string renamed_trace = expected_trace(
    "controller_renamed", {"start", "stop"}, {"busy", "finished"},
    {latch("n0", "s0", "0"), latch("n1", "s1", "0"),
     table({"s1", "s0", "start", "stop", "n0"}, {"001- 1", "01-0 1"}),
     table({"s1", "s0", "stop", "n1"}, {"011 1"}),
     table({"s1", "s0", "busy"}, {"01 1"}),
     table({"s1", "s0", "finished"}, {"10 1"})});

// Each successfully read file adds these two lines to standard error.
const std::string both_read =
    "preparsing file ...\nparsing terminated ...\n"
    "preparsing file ...\nparsing terminated ...\n";

struct example_run {
  process_outcome outcome;
  std::string log;
  std::string result;
  bool result_exists;
};

// The stem first_second names both outputs of the run, the log (.log) and the result (.rst).
example_run run_examples(const std::string& first, const std::string& second) {
  scratch_folder folder;
  write_file(folder.file(first + ".blif"),
             read_file(examples + first + ".blif"));
  write_file(folder.file(second + ".blif"),
             read_file(examples + second + ".blif"));
  const std::string stem = first + "_" + second;
  example_run run;
  run.outcome = run_orvane_headless({first, second}, folder.path());
  run.log = read_file(folder.file(stem + ".log"));
  run.result_exists = file_exists(folder.file(stem + ".rst"));
  // The result is read even when it does not exist, so result_exists records whether the run wrote
  // it. The masking lets the expected texts write "S" in place of the seconds figure.
  run.result = with_seconds_masked(read_file(folder.file(stem + ".rst")));
  return run;
}

TEST(verdict_examples, binary_and_one_hot_encodings_are_equivalent) {
  const example_run run =
      run_examples("controller_binary", "controller_onehot");

  EXPECT_EQ(run.outcome.standard_output,
            "parsing of controller_binary.blif and controller_onehot.blif\n"
            "File controller_binary.blif and file controller_onehot.blif are "
            "equivalent\n");
  EXPECT_EQ(run.outcome.standard_error, both_read);
  EXPECT_EQ(run.outcome.exit_code, 0);
  // The log holds the first file's trace, then the second's.
  EXPECT_EQ(run.log, binary_trace + onehot_trace);
  // Reached: running, idle again, done.
  EXPECT_EQ(run.result,
            "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n"
            "EXPLORATION TERMINATED IN S SECONDS, COVERING 3 REAL STATES:\n"
            "   ==> FINDING 0 BAD CASES... \n");
}

TEST(verdict_examples,
     the_wrong_transition_is_found_after_start_stop_and_one_tick) {
  const example_run run =
      run_examples("controller_binary", "controller_onehot_wrong");

  const std::string verdict =
      "File controller_binary.blif and file controller_onehot_wrong.blif\n\n"
      "     are not equivalent !!!\n\n"
      " open file: controller_binary_controller_onehot_wrong.rst for "
      "understanding ...\n";
  EXPECT_EQ(
      run.outcome.standard_output,
      "parsing of controller_binary.blif and controller_onehot_wrong.blif\n" +
          verdict);
  // The outputs that part on the first path are named, and the window
  // (standard error without a display) names the waveform too.
  EXPECT_EQ(run.outcome.standard_error,
            both_read +
                "first difference at step 4: output done (0 in "
                "controller_binary.blif, 1 in controller_onehot_wrong.blif)\n" +
                verdict.substr(0, verdict.size() - 1) +
                "\n\n waveform file: "
                "controller_binary_controller_onehot_wrong.vcd\n");
  // Exit code 0 goes with a verdict of either kind; it is 1 only when no verdict is reached, as in
  // the last test.
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.log, binary_trace + wrong_trace);
  // From idle: start (running), not start (idle again); from running the
  // first split is on the binary s0' = not stop: not stop stays, stop
  // reaches done; done goes on whatever the inputs to (idle, finished),
  // where done differs and the split is on s0' = start.
  const std::string path =
      "- start  ---> equiv ::\n- stop  ---> equiv ::\n- 1  ---> equiv ::\n";
  // Both paths share start, stop and one free step, then part on start at the step where done
  // differs; they give the two bad cases and the four states the result reports.
  const std::string separator =
      "-----------------------------------------------\n";
  EXPECT_EQ(run.result,
            "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n"
            "PATH: 1\n" +
                path + "- start  ---> not equiv ::\n\n" + separator +
                "PATH: 2\n" + path + "- not start  ---> not equiv ::\n\n" +
                separator +
                "EXPLORATION TERMINATED IN S SECONDS, COVERING 4 REAL STATES:\n"
                "   ==> FINDING 2 BAD CASES... \n");
}

TEST(verdict_examples, outputs_with_other_names_cannot_be_paired) {
  const example_run run =
      run_examples("controller_binary", "controller_renamed");

  EXPECT_EQ(run.outcome.standard_output,
            "parsing of controller_binary.blif and controller_renamed.blif\n"
            "File controller_binary.blif and file controller_renamed.blif "
            "differ on outputs !\n");
  EXPECT_EQ(run.outcome.standard_error,
            both_read +
                "ERROR!\n\n The following outputs list can't be comparated:\n"
                "\n   - done\n   - finished\n");
  // Unpaired outputs end the run with exit code 1 before any result file is written.
  EXPECT_EQ(run.outcome.exit_code, 1);
  EXPECT_EQ(run.log, binary_trace + renamed_trace);
  EXPECT_FALSE(run.result_exists);
}

}  // namespace
