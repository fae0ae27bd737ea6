// The options of the command line reach the parts they set: the search
// taken and said, the bound on written paths, registers without an initial
// value started at 0, the prover's engines.
#include "orvane_process.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <regex>
#include <string>

namespace {

const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";

// A register without an initial value against one that starts at 0: alike
// only when free registers start at 0.
const std::string free_register =
    ".model a\n.inputs x\n.outputs y\n.latch x q 2\n.names q y\n1 1\n.end\n";
const std::string zero_register =
    ".model b\n.inputs x\n.outputs y\n.latch x q 0\n.names q y\n1 1\n.end\n";

// Copies the named shipped examples into `folder`.
void copy_examples(const scratch_folder& folder,
                   std::initializer_list<const char*> names) {
  for (const char* name : names)
    write_file(folder.file(std::string(name) + ".blif"),
               read_file(examples + name + ".blif"));
}

TEST(options_reach_the_run, show_search_says_the_forced_reference_search) {
  scratch_folder folder;
  copy_examples(folder, {"controller_binary", "controller_onehot"});
  const process_outcome run =
      run_orvane_headless({"--reference", "--show-search", "controller_binary",
                           "controller_onehot"},
                          folder.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.standard_error.find(
                "search: reference search: forced (--reference)\n"),
            std::string::npos)
      << run.standard_error;
}

TEST(options_reach_the_run, paths_bounds_the_written_paths) {
  scratch_folder folder;
  copy_examples(folder, {"controller_binary", "controller_onehot_wrong"});
  const process_outcome run = run_orvane_headless(
      {"--paths", "1", "controller_binary", "controller_onehot_wrong"},
      folder.path());
  EXPECT_EQ(run.exit_code, 0);
  const std::string result =
      read_file(folder.file("controller_binary_controller_onehot_wrong.rst"));
  EXPECT_NE(result.find("PATH: 1\n"), std::string::npos);
  EXPECT_EQ(result.find("PATH: 2\n"), std::string::npos);
  EXPECT_NE(result.find("1 MORE PATHS NOT WRITTEN (AT MOST 1 ARE WRITTEN)\n"),
            std::string::npos)
      << result;
  EXPECT_NE(result.find("   ==> FINDING 2 BAD CASES... \n"), std::string::npos)
      << result;
}

// Registers without an initial value start at 0 by default (--zero-init
// says so explicitly); --free checks every starting value.
TEST(options_reach_the_run, free_checks_every_starting_value) {
  scratch_folder folder;
  write_file(folder.file("a.blif"), free_register);
  write_file(folder.file("b.blif"), zero_register);
  const std::string equivalent =
      "parsing of a.blif and b.blif\nFile a.blif and file b.blif are "
      "equivalent\n";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"a", "b"},
        std::vector<std::string>{"--zero-init", "a", "b"}}) {
    const process_outcome zero_start =
        run_orvane_headless(arguments, folder.path());
    EXPECT_EQ(zero_start.exit_code, 0);
    EXPECT_EQ(zero_start.standard_output, equivalent);
  }
  const process_outcome free_start =
      run_orvane_headless({"--free", "a", "b"}, folder.path());
  EXPECT_EQ(free_start.exit_code, 0);
  EXPECT_NE(free_start.standard_output.find("are not equivalent"),
            std::string::npos);
}

// --verbose says the search taken and, standard error being no terminal
// here, the prover's engines in words; a plain run says neither.
TEST(options_reach_the_run, verbose_says_the_search_and_the_engines) {
  scratch_folder folder;
  copy_examples(folder, {"controller_binary", "controller_onehot"});
  const process_outcome verbose = run_orvane_headless(
      {"--verbose", "--limit", "1", "controller_binary", "controller_onehot"},
      folder.path());
  EXPECT_EQ(verbose.exit_code, 0);
  EXPECT_NE(verbose.standard_error.find("\nsearch: "), std::string::npos)
      << verbose.standard_error;
  EXPECT_NE(verbose.standard_error.find("\nprover: random simulation, depth "),
            std::string::npos)
      << verbose.standard_error;
  const process_outcome plain = run_orvane_headless(
      {"--limit", "1", "controller_binary", "controller_onehot"},
      folder.path());
  EXPECT_EQ(plain.standard_error.find("search: "), std::string::npos);
  EXPECT_EQ(plain.standard_error.find("prover: "), std::string::npos);
  EXPECT_EQ(plain.standard_output, verbose.standard_output);
}

// Past the exploration's limit the prover decides: a proof names its method
// in the result file, a counterexample is a PATH block of input cubes ending
// in a violation, with the line that says how it was found.
TEST(options_reach_the_run, past_the_limit_the_prover_decides) {
  scratch_folder folder;
  copy_examples(folder, {"controller_binary", "controller_onehot",
                         "controller_onehot_wrong"});
  // The initial state alone takes more than one step: none is expanded.
  const std::string stopped =
      "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n"
      "EXPLORATION STOPPED IN 0 SECONDS AT ITS LIMIT OF 1 STEPS, AT DEPTH 0, "
      "COVERING 0 REAL "
      "STATES:\n"
      "   ==> FINDING 0 BAD CASES... \n";

  const process_outcome proved = run_orvane_headless(
      {"--limit", "1", "controller_binary", "controller_onehot"},
      folder.path());
  EXPECT_EQ(proved.exit_code, 0);
  EXPECT_NE(proved.standard_output.find("are equivalent"), std::string::npos);
  EXPECT_EQ(
      read_file(folder.file("controller_binary_controller_onehot.rst")),
      stopped + "PROVED BY INDUCTION WITH SIGNAL CORRESPONDENCE AT DEPTH 1\n");

  const process_outcome found = run_orvane_headless(
      {"--limit", "1", "controller_binary", "controller_onehot_wrong"},
      folder.path());
  EXPECT_EQ(found.exit_code, 0);
  EXPECT_NE(found.standard_output.find("are not equivalent"),
            std::string::npos);
  const std::string result =
      read_file(folder.file("controller_binary_controller_onehot_wrong.rst"));
  ASSERT_EQ(result.rfind(stopped + "PATH: 1\n", 0), 0u) << result;
  const std::string path_end =
      "  ---> not equiv ::\n\n"
      "-----------------------------------------------\n"
      "FOUND BY ";
  EXPECT_NE(result.find(path_end), std::string::npos) << result;
  EXPECT_TRUE(file_exists(
      folder.file("controller_binary_controller_onehot_wrong.vcd")));
}

// Without induction, property-directed reachability proves what induction
// proved above.
TEST(options_reach_the_run, induction_depth_reaches_the_prover) {
  scratch_folder folder;
  copy_examples(folder, {"controller_binary", "controller_onehot"});
  const process_outcome proved =
      run_orvane_headless({"--limit", "1", "--induction-depth", "0",
                           "controller_binary", "controller_onehot"},
                          folder.path());
  EXPECT_EQ(proved.exit_code, 0);
  const std::string result =
      read_file(folder.file("controller_binary_controller_onehot.rst"));
  EXPECT_NE(result.find("\nPROVED BY PROPERTY-DIRECTED REACHABILITY AT DEPTH "),
            std::string::npos)
      << result;
}

// The prover's work goes to standard error, a line per engine that ran,
// and nowhere else: the result file is the one a run without --stats
// writes.
TEST(options_reach_the_run, stats_go_to_standard_error_only) {
  scratch_folder folder;
  copy_examples(folder, {"controller_binary", "controller_onehot"});
  const std::string result_name =
      folder.file("controller_binary_controller_onehot.rst");
  const process_outcome plain = run_orvane_headless(
      {"--limit", "1", "controller_binary", "controller_onehot"},
      folder.path());
  const std::string plain_result = read_file(result_name);
  const process_outcome counted = run_orvane_headless(
      {"--stats", "--limit", "1", "controller_binary", "controller_onehot"},
      folder.path());
  EXPECT_EQ(counted.exit_code, plain.exit_code);
  EXPECT_EQ(counted.standard_output, plain.standard_output);
  auto without_seconds = [](const std::string& text) {
    return std::regex_replace(text, std::regex("IN [0-9]+ SECONDS"),
                              "IN S SECONDS");
  };
  EXPECT_EQ(without_seconds(read_file(result_name)),
            without_seconds(plain_result));
  EXPECT_EQ(plain.standard_error.find("prover:"), std::string::npos);
  const std::string& lines = counted.standard_error;
  EXPECT_NE(lines.find("prover: circuit of "), std::string::npos) << lines;
  for (const char* engine : {"random simulation", "bounded model checking",
                             "induction with signal correspondence"})
    EXPECT_NE(lines.find("prover: " + std::string(engine) + ": "),
              std::string::npos)
        << lines;
  EXPECT_NE(lines.find(" SAT calls, "), std::string::npos) << lines;
  EXPECT_NE(lines.find(" classes ("), std::string::npos) << lines;
}

}  // namespace
