// The equivalence run called in process, as the fuzzer calls it: each
// outcome comes back as a value (the process goes on), with the files the
// run leaves.
#include "driver/equivalence_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// f_is_a and g_is_a compute the same function under different output names, which gives the
// unpaired case. f_is_not_a is the complement of f_is_a, so a difference exists.
const std::string f_is_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_not_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n0 1\n.end\n";
const std::string g_is_a =
    ".model m\n.inputs a\n.outputs g\n.names a g\n1 1\n.end\n";
// f reads x and x reads f, which gives a loop with no latch.
const std::string cycle =
    ".model m\n.inputs a\n.outputs f\n.names a x f\n11 1\n.names f x\n1 "
    "1\n.end\n";
// An output "equiv" merges with the observer's own; here it reads a cycle.
const std::string equiv_over_cycle =
    ".model m\n.inputs a\n.outputs f equiv\n.names a f\n1 1\n.names x equiv\n1 "
    "1\n"
    ".names y x\n1 1\n.names a x y\n11 1\n.end\n";
// The stray line before .model makes this a syntax error.
const std::string not_blif = "x\n.model m\n.end\n";
// A marker that write() skips, so that file is never created.
const std::string absent = "<absent>";

// A fresh folder holding one.blif and two.blif (or not, for absent).
class run_folder {
public:
  // mkdtemp fills in the XXXXXX in the buffer itself, so pattern must be writable, which
  // std::string::data() gives here.
  run_folder(const std::string& first, const std::string& second) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orvane-run-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    write("one.blif", first);
    write("two.blif", second);
  }
  // remove_all also deletes the log, result and waveform files the run leaves in the folder.
  ~run_folder() { std::filesystem::remove_all(path_); }

  // The inputs are named without an extension, so derive_file_names resolves them to one.blif and
  // two.blif and puts one_two.log and one_two.rst in the folder.
  run_file_names names() const {
    return derive_file_names(path_ + "/one", path_ + "/two");
  }
  std::string path_of(const std::string& name) const {
    return path_ + "/" + name;
  }
  bool holds(const std::string& name) const {
    return std::filesystem::exists(path_ + "/" + name);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& name, const std::string& text) const {
    // The temporary stream flushes and closes at the end of the statement, before the run opens
    // the file.
    if (text != absent) std::ofstream(path_ + "/" + name) << text;
  }

private:
  std::string path_;
};

// file names the input the outcome blames, names holds the expected unpaired outputs, and
// result_written tells whether the .rst must exist.
struct outcome_case {
  const char* what;
  std::string first;
  std::string second;
  run_end end;
  std::string file;  // "one.blif" or "two.blif", or empty
  std::vector<std::string> names;
  bool result_written;
};

TEST(run_equivalence, returns_each_outcome_as_a_value) {
  testing::internal::CaptureStderr();
  // Only the two runs that reach a verdict write a result file. Every other outcome stops before
  // it.
  const std::vector<outcome_case> cases = {
      {"equivalent", f_is_a, f_is_a, run_end::equivalent, "", {}, true},
      {"not equivalent",
       f_is_a,
       f_is_not_a,
       run_end::not_equivalent,
       "",
       {},
       true},
      {"first input missing",
       absent,
       f_is_a,
       run_end::input_not_opened,
       "one.blif",
       {},
       false},
      {"second input missing",
       f_is_a,
       absent,
       run_end::input_not_opened,
       "two.blif",
       {},
       false},
      {"syntax error in the first",
       not_blif,
       f_is_a,
       run_end::syntax_error,
       "one.blif",
       {},
       false},
      {"syntax error in the second",
       f_is_a,
       not_blif,
       run_end::syntax_error,
       "two.blif",
       {},
       false},
      {"unpaired outputs",
       f_is_a,
       g_is_a,
       run_end::unpaired_outputs,
       "",
       {"f", "g"},
       false},
      {"combinational cycle",
       cycle,
       f_is_a,
       run_end::combinational_cycle,
       "",
       {},
       false},
      {"cycle under an output equiv",
       equiv_over_cycle,
       f_is_a,
       run_end::combinational_cycle,
       "",
       {},
       false},
  };
  // Each case gets its own folder, so files left by one run cannot satisfy the checks of the next.
  for (const outcome_case& c : cases) {
    SCOPED_TRACE(c.what);
    const run_folder folder(c.first, c.second);
    const run_outcome outcome =
        run_equivalence(folder.names(), command_options{});
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.file, c.file.empty() ? "" : folder.path_of(c.file));
    // For cycles, only a nonempty list is required, since its contents depend on the product's own
    // names.
    if (c.end == run_end::combinational_cycle) {
      EXPECT_FALSE(outcome.names.empty());
    } else {
      EXPECT_EQ(outcome.names, c.names);
    }
    EXPECT_TRUE(outcome.file_failures.empty());
    // The log is created whatever the outcome. The .vcd file and the waveform exist only when a
    // difference was found.
    EXPECT_TRUE(folder.holds("one_two.log"));
    EXPECT_EQ(folder.holds("one_two.rst"), c.result_written);
    EXPECT_EQ(folder.holds("one_two.vcd"), c.end == run_end::not_equivalent);
    EXPECT_EQ(outcome.waveform.empty(), c.end != run_end::not_equivalent);
  }
  testing::internal::GetCapturedStderr();
}

// Reads the .rst only after the run returns, so the expected text can be there only if the file
// was flushed and closed.
TEST(run_equivalence, closes_the_result_file_before_returning) {
  testing::internal::CaptureStderr();
  const run_folder folder(f_is_a, f_is_not_a);
  run_equivalence(folder.names(), command_options{});
  testing::internal::GetCapturedStderr();
  const std::string result = folder.read("one_two.rst");
  // rfind from position 0 tests for a prefix.
  EXPECT_EQ(result.rfind("CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n", 0), 0u);
  EXPECT_NE(result.find("   ==> FINDING 2 BAD CASES... \n"), std::string::npos)
      << result;
}

// A directory at the log's path makes the log impossible to create, so the run must stop before
// reading the inputs or writing a result.
TEST(run_equivalence, names_a_log_it_cannot_create_and_reads_nothing) {
  const run_folder folder(f_is_a, f_is_a);
  std::filesystem::create_directory(folder.names().log);
  const run_outcome outcome =
      run_equivalence(folder.names(), command_options{});
  EXPECT_EQ(outcome.end, run_end::log_not_created);
  EXPECT_EQ(outcome.file, folder.names().log);
  EXPECT_FALSE(folder.holds("one_two.rst"));
}

}  // namespace
