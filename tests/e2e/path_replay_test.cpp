// End to end: the first path of every not-equivalent pair of the end-to-end
// corpus replays. Pairs: every ordered pair of the shipped examples and of
// the waveform fixtures, and small files with the values a file leaves open
// (signals nothing drives, registers without an initial value); each by
// default and with every value checked (--free), found by the exploration
// and by the prover (--limit 1 stops the exploration at once). Each first
// path must name the free values it needs and nothing else (the inputs, and
// under --free the signals nothing drives and, at the first step only, the
// first values `NAME#init`; a path of the prover names all of them), its
// waveform must replay on both files with the tests' own simulator
// (waveform_check.h) to a difference at its last step, and standard error
// must name the step where the outputs part.
#include "blif_simulation.h"
#include "orvane_process.h"
#include "waveform_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

const std::string source = std::string(ORVANE_SOURCE_DIR);

struct corpus_file {
  std::string name;  // the file's stem, as given to orvane
  std::string text;
};

std::vector<corpus_file> files_of(const std::string& folder) {
  std::vector<corpus_file> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".blif")
      files.push_back(
          {entry.path().stem().string(), read_file(entry.path().string())});
  std::sort(files.begin(), files.end(),
            [](const corpus_file& a, const corpus_file& b) {
              return a.name < b.name;
            });
  return files;
}

struct corpus_pair {
  corpus_file first;
  corpus_file second;
};

// Every ordered pair of distinct files of one folder.
void add_every_pair(const std::vector<corpus_file>& files,
                    std::vector<corpus_pair>& pairs) {
  for (const corpus_file& first : files)
    for (const corpus_file& second : files)
      if (first.name != second.name) pairs.push_back({first, second});
}

// Open values: y reads u, which nothing drives (0 by default, free under
// --free); a register loaded from an undriven signal; registers without an
// initial value (equivalent to reset ones by default only; of one name in
// both files, they start alike under --free and part a step later).
const std::vector<corpus_pair> open_value_pairs = {
    {{"undriven",
      ".model a\n.inputs x\n.outputs y\n.names x u y\n11 1\n.end\n"},
     {"follows", ".model b\n.inputs x\n.outputs y\n.names x y\n1 1\n.end\n"}},
    {{"loads_undriven",
      ".model a\n.inputs x\n.outputs y\n.latch u q 0\n.names x q y\n11 1\n"
      ".end\n"},
     {"loads_x",
      ".model b\n.inputs x\n.outputs y\n.latch x q 0\n.names x q y\n11 1\n"
      ".end\n"}},
    {{"bare",
      ".model bare\n.inputs a\n.outputs f\n.latch a q\n.names q f\n1 1\n"
      ".end\n"},
     {"reset",
      ".model reset\n.inputs a\n.outputs f\n.latch a q 0\n.names q f\n1 1\n"
      ".end\n"}},
    {{"follows_a",
      ".model m\n.inputs a\n.outputs f\n.latch a q\n.names q f\n1 1\n.end\n"},
     {"negates_a",
      ".model m\n.inputs a\n.outputs f\n.latch n q\n.names a n\n0 1\n"
      ".names q f\n1 1\n.end\n"}},
    {{"bare_late",
      ".model bare\n.inputs a\n.outputs f\n.latch a q\n.latch q r\n"
      ".names r f\n1 1\n.end\n"},
     {"reset_late",
      ".model reset\n.inputs a\n.outputs f\n.latch a q 0\n.latch q r 0\n"
      ".names r f\n1 1\n.end\n"}},
};

std::vector<corpus_pair> corpus() {
  std::vector<corpus_pair> pairs;
  add_every_pair(files_of(source + "/examples"), pairs);
  add_every_pair(files_of(source + "/tests/e2e/waveform_fixtures"), pairs);
  pairs.insert(pairs.end(), open_value_pairs.begin(), open_value_pairs.end());
  return pairs;
}

// The literals of each step of PATH: 1, by name, and whether the prover
// found it.
struct first_path {
  std::vector<std::vector<std::string>> names;
  bool by_prover = false;
};

first_path read_first_path(const std::string& result) {
  first_path path;
  const std::string heading = "PATH: 1\n";
  const std::size_t start = result.find(heading);
  if (start == std::string::npos) return path;
  std::istringstream lines(result.substr(start + heading.size()));
  for (std::string line;
       std::getline(lines, line) && line.rfind("- ", 0) == 0;) {
    const std::string condition = line.substr(2, line.find("  ---> ") - 2);
    std::vector<std::string> names;
    std::istringstream words(condition);
    for (std::string word; words >> word;)
      if (word != "and" && word != "or" && word != "not" && word != "1")
        names.push_back(word);
    path.names.push_back(names);
  }
  path.by_prover = result.find("\nFOUND BY ") != std::string::npos;
  return path;
}

// What a path may name: the inputs of both files and, under --free, the
// signals nothing drives; the first values of registers without one, at
// the first step only.
struct free_values {
  std::set<std::string> every_step;
  std::set<std::string> first_step;
};

free_values free_values_of(const corpus_pair& pair, bool free) {
  free_values values;
  for (const std::string* text : {&pair.first.text, &pair.second.text}) {
    const blif_model model = read_blif_model(*text);
    values.every_step.insert(model.inputs.begin(), model.inputs.end());
    if (!free) continue;
    for (const std::string& name : undriven_signals(model))
      values.every_step.insert(name);
    for (const blif_latch& latch : model.latches)
      if (latch.initial == '2')
        values.first_step.insert(latch.output + "#init");
  }
  return values;
}

// Empty when the path names what it may and, found by the prover, all of it;
// else what is wrong.
std::string naming_fault(const first_path& path, const free_values& values) {
  for (std::size_t t = 0; t < path.names.size(); ++t) {
    std::set<std::string> allowed = values.every_step;
    if (t == 0)
      allowed.insert(values.first_step.begin(), values.first_step.end());
    const std::set<std::string> named(path.names[t].begin(),
                                      path.names[t].end());
    for (const std::string& name : named)
      if (allowed.count(name) == 0)
        return "step " + std::to_string(t + 1) + " names " + name;
    if (path.by_prover && named != allowed)
      return "step " + std::to_string(t + 1) + " of the prover's path names " +
             std::to_string(named.size()) + " of " +
             std::to_string(allowed.size()) + " free values";
  }
  return "";
}

TEST(path_replay, the_first_path_of_every_difference_replays) {
  const struct {
    const char* what;
    std::vector<std::string> options;
  } modes[] = {
      {"exploration", {}},
      {"exploration, --free", {"--free"}},
      {"prover", {"--limit", "1"}},
      {"prover, --free", {"--free", "--limit", "1"}},
  };
  for (const auto& mode : modes) {
    bool met_a_difference = false;
    const bool free = std::find(mode.options.begin(), mode.options.end(),
                                "--free") != mode.options.end();
    for (const corpus_pair& pair : corpus()) {
      SCOPED_TRACE(std::string(mode.what) + ": " + pair.first.name + " " +
                   pair.second.name);
      scratch_folder folder;
      write_file(folder.file(pair.first.name + ".blif"), pair.first.text);
      write_file(folder.file(pair.second.name + ".blif"), pair.second.text);
      std::vector<std::string> arguments = mode.options;
      arguments.push_back(pair.first.name);
      arguments.push_back(pair.second.name);
      const process_outcome outcome =
          run_orvane_headless(arguments, folder.path());
      if (outcome.standard_output.find("are not equivalent !!!") ==
          std::string::npos)
        continue;
      met_a_difference = true;
      const std::string stem = pair.first.name + "_" + pair.second.name;
      const std::string result = read_file(folder.file(stem + ".rst"));
      const first_path path = read_first_path(result);
      ASSERT_FALSE(path.names.empty()) << result;
      EXPECT_EQ(path.by_prover, mode.options.size() > 1) << result;
      EXPECT_EQ(naming_fault(path, free_values_of(pair, free)), "") << result;
      EXPECT_EQ(
          waveform_disagreement(read_file(folder.file(stem + ".vcd")), result,
                                {pair.first.text, "c1_" + pair.first.name},
                                {pair.second.text, "c2_" + pair.second.name}),
          "")
          << result;
      EXPECT_NE(outcome.standard_error.find("\nfirst difference at step " +
                                            std::to_string(path.names.size()) +
                                            ": output"),
                std::string::npos)
          << outcome.standard_error;
    }
    EXPECT_TRUE(met_a_difference) << mode.what;
  }
}

}  // namespace
