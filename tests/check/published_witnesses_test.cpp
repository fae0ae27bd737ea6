// Witnesses that another tool proved, on published circuits: each ISCAS'89
// circuit below against its copy resynthesised by berkeley-abc (dc2), the
// miter and berkeley-abc's pdr invariant folded into it (abc_witness). The
// checker accepts every one, and refuses it once the model's first register
// starts at the other value. The circuits are read from ../shared/blif
// beside the project; the test is skipped, and says so, without them or
// without berkeley-abc.
#include "check_process.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string published(const std::string& name) {
  return std::string(ORVANE_SOURCE_DIR) + "/../shared/blif/iscas89/" + name +
         ".blif";
}

// The model with its first latch's reset turned over (a binary file has
// no input lines: the latch lines follow the header).
std::string first_reset_turned(const std::string& model) {
  const size_t start = model.find('\n') + 1;
  const size_t end = model.find('\n', start);
  const std::string line = model.substr(start, end - start);
  const size_t blank = line.find(' ');
  const std::string next = line.substr(0, blank);
  const bool starts_at_one =
      blank != std::string::npos && line.substr(blank + 1) == "1";
  return model.substr(0, start) + next + (starts_at_one ? " 0" : " 1") +
         model.substr(end);
}

class published_witness : public testing::TestWithParam<std::string> {};

TEST_P(published_witness, of_berkeley_abc_pdr_is_valid) {
  const std::string circuit = published(GetParam());
  if (!std::filesystem::exists(circuit))
    GTEST_SKIP() << circuit << " is absent";
  if (std::system("command -v berkeley-abc >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "berkeley-abc is not installed";
  check_folder folder;
  const std::string make =
      "cd '" + folder.path("") + "' && berkeley-abc -q \"read_blif " + circuit +
      "; strash; dc2; write_blif copy.blif\" >/dev/null 2>&1 && '" +
      ORVANE_SOURCE_DIR + "/tests/check/abc_witness' " + circuit +
      " copy.blif model.aig witness.aig";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;

  const check_folder::outcome proof = folder.run({"model.aig", "witness.aig"});
  EXPECT_EQ(proof.standard_output, "certificate valid\n");
  EXPECT_EQ(proof.standard_error, "");
  EXPECT_EQ(proof.exit_code, 0);

  folder.write("turned.aig",
               first_reset_turned(read_bytes(folder.path("model.aig"))));
  const check_folder::outcome turned =
      folder.run({"turned.aig", "witness.aig"});
  EXPECT_EQ(turned.standard_output,
            "certificate invalid: the Reset check fails\n");
  EXPECT_EQ(turned.exit_code, 1);
}

INSTANTIATE_TEST_SUITE_P(iscas89, published_witness,
                         testing::Values("s27", "s298", "s344", "s386", "s820",
                                         "s1196", "s1494"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
