// The signals of a combinational cycle under the names the files give them.
#include "driver/cycle_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One product-level list of names in a cycle, and the sentence expected from it.
struct cycle_case {
  std::vector<std::string> product_names;
  std::string expected;
};

TEST(cycle_names, say_each_signal_once_under_its_own_file) {
  // autom1_ and autom2_ prefixes stand for the first and second file. The "#next0" suffix and
  // observer names are left out, and a repeat is said once. Names with no prefix are listed bare,
  // with no file.
  const cycle_case cases[] = {
      {{"equiv", "observer_equiv_observer_autom1_y", "autom1_y", "autom1_z"},
       "y, z in a.blif"},
      {{"autom2_q#next0", "autom2_q", "autom2_d"}, "q, d in b.blif"},
      {{"autom1_x", "autom2_x", "autom1_x"}, "x in a.blif and x in b.blif"},
      {{"n1", "n2"}, "n1, n2"},
  };
  for (const cycle_case& c : cases)
    EXPECT_EQ(cycle_signals_text(c.product_names, "a.blif", "b.blif"),
              c.expected);
}

}  // namespace
