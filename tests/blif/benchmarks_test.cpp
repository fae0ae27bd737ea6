// The published benchmarks read without a syntax error, into automata with
// as many registers, inputs and outputs as the files declare.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "blif_reading.h"
#include "blif_simulation.h"

namespace {

// The file's own counts, read by the tests' BLIF simulator without
// orvane's code: its .latch lines and the names of its .inputs and
// .outputs lines, continued lines joined.
blif_model model_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return read_blif_model(std::string((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>()));
}

void expect_read_with_declared_counts(const std::string& path,
                                      const std::string& counted) {
  const blif_reading reading = read_blif_file(path);
  ASSERT_EQ(reading.status, 0) << path << "\n" << reading.errors;
  EXPECT_EQ(reading.errors.find("syntax error"), std::string::npos) << path;
  const blif_model declared = model_of(counted);
  const b_automaton* automaton = reading.reader->automaton.get();
  EXPECT_EQ(automaton->state_var_count,
            static_cast<int>(declared.latches.size()))
      << path;
  EXPECT_EQ(automaton->input_count, static_cast<int>(declared.inputs.size()))
      << path;
  EXPECT_EQ(automaton->output_count, static_cast<int>(declared.outputs.size()))
      << path;
}

std::vector<std::string> blif_files(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".blif")
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Benchmarks, EveryMcncFileReads) {
  const std::string folder = benchmark_folder("mcnc");
  if (folder.empty())
    GTEST_SKIP() << "shared/blif/mcnc is not there: nothing to read";
  for (const std::string& path : blif_files(folder))
    expect_read_with_declared_counts(path, path);
}

// The files carry a .wire_load_slope annotation, read past.
TEST(Benchmarks, EveryIscas89FileReads) {
  const std::string folder = benchmark_folder("iscas89");
  if (folder.empty())
    GTEST_SKIP() << "shared/blif/iscas89 is not there: nothing to read";
  for (const std::string& path : blif_files(folder))
    expect_read_with_declared_counts(path, path);
}

}  // namespace
