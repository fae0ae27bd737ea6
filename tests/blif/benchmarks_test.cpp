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

namespace {

struct declared_counts {
  int registers = 0;
  int inputs = 0;
  int outputs = 0;
};

// The counts of a file's own lines: its .latch lines and the words of its
// .inputs and .outputs lines, continued lines joined.
declared_counts counts_of_lines(const std::string& path)
{
  std::ifstream file(path);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
      joined += ' ';
      ++i;
    } else {
      joined += text[i];
    }
  }
  declared_counts counts;
  std::istringstream lines(joined);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string directive, word;
    words >> directive;
    int count = 0;
    while (words >> word) ++count;
    if (directive == ".latch") ++counts.registers;
    if (directive == ".inputs") counts.inputs += count;
    if (directive == ".outputs") counts.outputs += count;
  }
  return counts;
}

void expect_read_with_declared_counts(const std::string& path, const std::string& counted)
{
  const blif_reading reading = read_blif_file(path);
  ASSERT_EQ(reading.status, 0) << path << "\n" << reading.errors;
  EXPECT_EQ(reading.errors.find("syntax error"), std::string::npos) << path;
  const declared_counts counts = counts_of_lines(counted);
  const b_automaton* automaton = reading.reader->automaton;
  EXPECT_EQ(automaton->state_var_count, counts.registers) << path;
  EXPECT_EQ(automaton->input_count, counts.inputs) << path;
  EXPECT_EQ(automaton->output_count, counts.outputs) << path;
}

std::vector<std::string> blif_files(const std::string& folder)
{
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".blif") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Benchmarks, EveryMcncFileReads)
{
  const std::string folder = benchmark_folder("mcnc");
  if (folder.empty()) GTEST_SKIP() << "shared/blif/mcnc is not there: nothing to read";
  for (const std::string& path : blif_files(folder))
    expect_read_with_declared_counts(path, path);
}

// The files carry a .wire_load_slope annotation, read past.
TEST(Benchmarks, EveryIscas89FileReads)
{
  const std::string folder = benchmark_folder("iscas89");
  if (folder.empty()) GTEST_SKIP() << "shared/blif/iscas89 is not there: nothing to read";
  for (const std::string& path : blif_files(folder))
    expect_read_with_declared_counts(path, path);
}

}  // namespace
