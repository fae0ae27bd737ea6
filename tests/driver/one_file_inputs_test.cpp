// The warning on inputs that one file of the pair only declares: its
// wording for one name and for several, on either side or both, the names
// past the first few counted, and orvane's own inputs (with '#') unnamed.
#include "driver/one_file_inputs.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct inputs_case {
  std::set<std::string> first;
  std::set<std::string> second;
  std::string warning;
};

TEST(one_file_inputs, names_the_inputs_of_each_file_the_other_lacks) {
  const inputs_case cases[] = {
      {{"a", "b"}, {"b", "a"}, ""},
      {{"a", "q#init"}, {"a", "r#init"}, ""},
      {{}, {}, ""},
      {{"a", "x"},
       {"a"},
       "warning: input x of a.blif is not an input of b.blif; it is a free "
       "input\n"},
      {{"a"},
       {"a", "clk"},
       "warning: input clk of b.blif is not an input of a.blif; it is a free "
       "input\n"},
      {{"a", "x", "y"},
       {"a", "q#init"},
       "warning: inputs x, y of a.blif are not inputs of b.blif; they are "
       "free inputs\n"},
      {{"a", "x"},
       {"a", "x_n"},
       "warning: input x of a.blif is not an input of b.blif, and input x_n "
       "of b.blif is not an input of a.blif; they are free inputs\n"},
      {{"i1", "i2", "i3", "i4", "i5"},
       {},
       "warning: inputs i1, i2, i3, i4, i5 of a.blif are not inputs of "
       "b.blif; they are free inputs\n"},
      {{"i1", "i2", "i3", "i4", "i5", "i6", "i7"},
       {"j"},
       "warning: inputs i1, i2, i3, i4, i5 and 2 more of a.blif are not "
       "inputs of b.blif, and input j of b.blif is not an input of a.blif; "
       "they are free inputs\n"},
  };
  for (const inputs_case& c : cases)
    EXPECT_EQ(one_file_inputs_warning("a.blif", c.first, "b.blif", c.second),
              c.warning);
}

}  // namespace
