// Which families of names become vectors, and the order of their bits.
#include "waveform/bus_grouping.h"

#include <gtest/gtest.h>

namespace {

// A signal as "name" or "name[msb:lsb]" for a vector, and "reg " before a
// register.
std::string described(const vcd_signal& s) {
  // The register prefix and the bracketed range make register and vector results readable, so each
  // case can compare plain strings.
  std::string text = (s.is_register ? "reg " : "") + s.name;
  if (s.is_vector)
    text += "[" + std::to_string(s.msb) + ":" + std::to_string(s.lsb) + "]";
  return text;
}

// One table row: the input scalar names, and the signals expected from grouping in their expected
// order.
struct grouping_case {
  const char* what;
  std::vector<std::string> names;  // "reg " before a register
  std::vector<std::string> grouped;
};

TEST(bus_grouping, groups_only_plain_families_of_indexed_names) {
  // The rows show a family grouped only when each index is a decimal with no leading zero or sign,
  // the indexes run without a gap, there are at least two bits, all bits are registers or all are
  // wires, no scalar shares the base name, the base is not empty and the brackets are square. For
  // a register named q[0]#reg0, the bracket moves behind the suffix, giving q#reg[1:0].
  const grouping_case cases[] = {
      {"a yosys bus, any order", {"q[1]", "q[3]", "q[0]", "q[2]"}, {"q[3:0]"}},
      {"scalars around a bus stay in place",
       {"a", "d[0]", "b", "d[1]"},
       {"a", "d[1:0]", "b"}},
      {"a range not starting at 0", {"x[4]", "x[5]", "x[6]"}, {"x[6:4]"}},
      {"registers whose names are outputs",
       {"q[0]", "q[1]", "reg q[0]#reg0", "reg q[1]#reg1"},
       {"q[1:0]", "reg q#reg[1:0]"}},
      {"internal names of yosys",
       {"$0\\q[3:0][0]", "$0\\q[3:0][1]"},
       {"$0\\q[3:0][1:0]"}},
      {"one bit alone", {"q[0]", "r"}, {"q[0]", "r"}},
      {"a gap in the range",
       {"q[0]", "q[1]", "q[3]"},
       {"q[0]", "q[1]", "q[3]"}},
      {"a leading zero", {"q[0]", "q[01]"}, {"q[0]", "q[01]"}},
      {"a sign", {"q[-1]", "q[0]"}, {"q[-1]", "q[0]"}},
      {"an index that is not a number",
       {"q[0]", "q[1]", "q[a]"},
       {"q[0]", "q[1]", "q[a]"}},
      {"a scalar of the bus's name",
       {"q", "q[0]", "q[1]"},
       {"q", "q[0]", "q[1]"}},
      {"registers and wires mixed", {"q[0]", "reg q[1]"}, {"q[0]", "reg q[1]"}},
      {"no base: MCNC wire names",
       {"[0]", "[1]", "[2]"},
       {"[0]", "[1]", "[2]"}},
      {"other brackets",
       {"n<0>", "n<1>", "g(0)", "g(1)"},
       {"n<0>", "n<1>", "g(0)", "g(1)"}},
      {"two dimensions: the inner family is named like a bit of the outer",
       {"m[0]", "m[1]", "m[0][0]", "m[0][1]"},
       {"m[1:0]", "m[0][0]", "m[0][1]"}},
      {"two dimensions without clash",
       {"m[0][0]", "m[0][1]", "m[1][0]", "m[1][1]"},
       {"m[0][1:0]", "m[1][1:0]"}},
      {"a name ending in #reg that is not an internal one",
       {"a[0]#regx", "a[1]#regx"},
       {"a[0]#regx", "a[1]#regx"}},
  };
  // A leading "reg " marks a register: it is cut from the name and passed as the flag instead, and
  // every scalar gets the same two-step value string.
  for (const grouping_case& c : cases) {
    std::vector<vcd_signal> scalars;
    for (const std::string& name : c.names) {
      const bool is_register = name.rfind("reg ", 0) == 0;
      scalars.push_back(
          vcd_scalar(is_register ? name.substr(4) : name, is_register, "01"));
    }
    std::vector<std::string> grouped;
    for (const vcd_signal& s : group_buses(scalars))
      grouped.push_back(described(s));
    // The row's description is printed on failure, because one loop runs every row.
    EXPECT_EQ(grouped, c.grouped) << c.what;
  }
}

// The bits go in as q[0], q[2], q[1], and the vector keeps their value strings from q[2] down to
// q[0], whatever the input order was.
TEST(bus_grouping, a_vector_holds_its_bits_most_significant_first) {
  const std::vector<vcd_signal> grouped = group_buses(
      {vcd_scalar("q[0]", true, "0101"), vcd_scalar("q[2]", true, "0000"),
       vcd_scalar("q[1]", true, "0011")});
  ASSERT_EQ(grouped.size(), 1u);
  EXPECT_EQ(grouped[0].bits,
            (std::vector<std::string>{"0000", "0011", "0101"}));
  // The vector is a register because each of its bits is one.
  EXPECT_TRUE(grouped[0].is_register);
}

}  // namespace
