// Certificates of another tool's answers on published circuits: each
// ISCAS'89 circuit below against its copy resynthesised by berkeley-abc
// (dc2) and against two mutants (one cover literal flipped), the miter
// decided by berkeley-abc's pdr and written as a certificate
// (abc_certificate: the trace it found, or its invariant folded into the
// miter). The checker accepts every one; it refuses the copy's witness once
// the model's first register starts at the other value. The circuits are
// read from ../shared/blif beside the project; the test is skipped, and
// says so, without them or without berkeley-abc.
#include "check_process.h"
#include "cover_mutation.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string published(const std::string& name) {
  return std::string(ORVANE_SOURCE_DIR) + "/../shared/blif/iscas89/" + name +
         ".blif";
}

// Runs a shell command and returns its standard output; "" when it fails.
std::string shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string output;
  char buffer[256];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    output.append(buffer, got);
  return pclose(pipe) == 0 ? output : "";
}

// The model with its first latch's reset turned over (a binary file has
// no input lines: the latch lines follow the header).
std::string first_reset_turned(const std::string& model) {
  const size_t start = model.find('\n') + 1;
  const size_t end = model.find('\n', start);
  const std::string line = model.substr(start, end - start);
  const size_t blank = line.find(' ');
  const bool starts_at_one =
      blank != std::string::npos && line.substr(blank + 1) == "1";
  return model.substr(0, start) + line.substr(0, blank) +
         (starts_at_one ? " 0" : " 1") + model.substr(end);
}

class published_certificate : public testing::TestWithParam<std::string> {};

TEST_P(published_certificate, of_berkeley_abc_is_valid) {
  const std::string circuit = published(GetParam());
  if (!std::filesystem::exists(circuit))
    GTEST_SKIP() << circuit << " is absent";
  if (std::system("command -v berkeley-abc >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "berkeley-abc is not installed";
  check_folder folder;
  const std::string in_folder = "cd '" + folder.path("") + "' && ";
  ASSERT_NE(shell(in_folder + "berkeley-abc -q \"read_blif " + circuit +
                  "; strash; dc2; write_blif copy.blif\" && echo done"),
            "");
  const std::string original = read_bytes(circuit);
  std::vector<std::string> others = {"copy.blif"};
  for (const literal_position& position : chosen_literals(original, 2)) {
    others.push_back("mutant" + std::to_string(others.size()) + ".blif");
    folder.write(others.back(), flip_literal(original, position));
  }

  for (const std::string& other : others) {
    const std::string answer = shell(
        in_folder + "'" + ORVANE_SOURCE_DIR + "/tests/check/abc_certificate' " +
        circuit + " " + other + " model.aig evidence");
    if (answer.empty()) {
      std::printf("berkeley-abc leaves %s against %s undecided\n",
                  GetParam().c_str(), other.c_str());
      continue;
    }
    const check_folder::outcome outcome = folder.run({"model.aig", "evidence"});
    const std::string expected = answer == "equivalent\n"
                                     ? "certificate valid\n"
                                     : "trace valid: the bad output is 1";
    EXPECT_EQ(outcome.standard_output.substr(0, expected.size()), expected)
        << other << ": " << outcome.standard_output;
    EXPECT_EQ(outcome.standard_error, "") << other;
    EXPECT_EQ(outcome.exit_code, 0) << other;

    if (other == "copy.blif") {
      ASSERT_EQ(answer, "equivalent\n");
      folder.write("turned.aig",
                   first_reset_turned(read_bytes(folder.path("model.aig"))));
      const check_folder::outcome turned =
          folder.run({"turned.aig", "evidence"});
      EXPECT_EQ(turned.standard_output,
                "certificate invalid: the Reset check fails\n");
      EXPECT_EQ(turned.exit_code, 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(iscas89, published_certificate,
                         testing::Values("s27", "s298", "s344", "s386", "s820",
                                         "s1196", "s1494"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
