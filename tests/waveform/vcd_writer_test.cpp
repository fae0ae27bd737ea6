// The Value Change Dump writer: the text of a small dump byte for byte, and
// the names and codes it writes.
#include "waveform/vcd_writer.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// The header's step of 10 spaces the values: a "011x" writes 0 at 0, 1 at 10, nothing at 20
// because it is unchanged, and x at 30. q "0011" changes only at 20.
TEST(vcd_writer, writes_the_header_the_scopes_and_only_the_changes) {
  // c2 has no signals but still gets its own scope and upscope pair; codes go to a first and then
  // q, in the order they are declared.
  const vcd_scope top{
      "orvane",
      {vcd_scalar("a", false, "011x")},
      {{"c1", {vcd_scalar("q", true, "0011")}, {}}, {"c2", {}, {}}}};
  std::ostringstream out;
  write_vcd(out, {"today", "orvane 0.2.0", 10, ""}, top);
  EXPECT_EQ(out.str(),
            "$date\n    today\n$end\n$version\n    orvane 0.2.0\n$end\n"
            "$timescale 1 ns $end\n"
            "$scope module orvane $end\n$var wire 1 ! a $end\n"
            "$scope module c1 $end\n$var reg 1 \" q $end\n$upscope $end\n"
            "$scope module c2 $end\n$upscope $end\n$upscope $end\n"
            "$enddefinitions $end\n"
            "#0\n$dumpvars\n0!\n0\"\n$end\n#10\n1!\n#20\n1\"\n#30\nx!\n");
}

// A clock name in the header gets the first code and is written 1 at each step and 0 halfway
// between steps, at 5, 15, 25 and 35.
TEST(vcd_writer,
     writes_vectors_most_significant_bit_first_and_a_clock_of_the_step) {
  const vcd_signal count{"q", true, {"0011", "0101"}, true, 1, 0};
  // Each bit string is read most significant first: q's strings give b00, b01, b10 and b11 at 0 to
  // 30. w's range [4:5] is written as given, and its strings are three values long, so w writes
  // nothing at 30.
  const vcd_signal window{"w", false, {"01x", "1xx"}, true, 4, 5};
  const vcd_scope top{
      "orvane", {vcd_scalar("a", false, "0111"), count, window}, {}};
  std::ostringstream out;
  write_vcd(out, {"today", "orvane 0.2.0", 10, "clock"}, top);
  EXPECT_EQ(
      out.str(),
      "$date\n    today\n$end\n$version\n    orvane 0.2.0\n$end\n"
      "$timescale 1 ns $end\n"
      "$scope module orvane $end\n$var wire 1 ! clock $end\n$var wire 1 \" a "
      "$end\n"
      "$var reg 2 # q [1:0] $end\n$var wire 2 $ w [4:5] $end\n$upscope $end\n"
      "$enddefinitions $end\n"
      "#0\n$dumpvars\n1!\n0\"\nb00 #\nb01 $\n$end\n#5\n0!\n"
      "#10\n1!\n1\"\nb01 #\nb1x $\n#15\n0!\n"
      "#20\n1!\nb10 #\nbxx $\n#25\n0!\n"
      "#30\n1!\nb11 #\n#35\n0!\n");
}

struct name_case {
  std::string name;
  std::string written;
};

// When escaping is needed, a name that already starts with a backslash gets a second one, and each
// escaped byte is written as two uppercase hex digits.
TEST(vcd_writer, references_escape_every_name_a_viewer_would_misread) {
  const name_case cases[] = {
      // Written as they are.
      {"go", "go"},
      {"v[0]", "v[0]"},
      {"n_1[12]", "n_1[12]"},
      {"a$end", "a$end"},
      {"q#reg3", "q#reg3"},
      // A backslash before the name: a leading '$' or digit, a ':' or '.'
      // (yosys's own names), brackets other than one plain index.
      {"$auto$async2sync.cc:171:execute$16603",
       "\\$auto$async2sync.cc:171:execute$16603"},
      {"$0\\q[3:0][0]", "\\$0\\q[3:0][0]"},
      {"$go", "\\$go"},
      {"$end", "\\$end"},
      {"1GAT(0)", "\\1GAT(0)"},
      {"s27.bench", "\\s27.bench"},
      {"n<12>", "\\n<12>"},
      {"[33]", "\\[33]"},
      {"v[01]", "\\v[01]"},
      {"v[1234567890]", "\\v[1234567890]"},
      {"v[1:0]", "\\v[1:0]"},
      {"v[0][1]", "\\v[0][1]"},
      {"v[]", "\\v[]"},
      {"q[0]#reg4", "\\q[0]#reg4"},
      {"#x", "\\#x"},
      {"\\a", "\\\\a"},
      // Bytes other than printable ASCII as \xHH.
      {"a\x01z", "\\a\\x01z"},
      {"a b", "\\a\\x20b"},
      {"\x7f", "\\\\x7F"},
      {"caf\xc3\xa9", "\\caf\\xC3\\xA9"},
  };
  for (const name_case& c : cases)
    EXPECT_EQ(vcd_reference(c.name), c.written) << c.name;
}

// Each byte other than a letter, digit or underscore becomes one underscore, so a name ending in
// two non-ASCII bytes ends in two underscores. A leading digit gets an underscore in front, and an
// empty name becomes a single underscore.
TEST(vcd_writer, scope_names_keep_letters_digits_and_underscores) {
  const name_case cases[] = {
      {"controller_binary", "controller_binary"},
      {"s208.1", "s208_1"},
      {"27", "_27"},
      {"a-b c", "a_b_c"},
      {"", "_"},
      {"caf\xc3\xa9", "caf__"},
  };
  for (const name_case& c : cases)
    EXPECT_EQ(vcd_scope_name(c.name), c.written) << c.name;
}

TEST(vcd_writer, identifier_codes_are_short_printable_and_distinct) {
  // Codes use the 94 printable characters from '!' to '~': 0 gives the first of them, 93 the last,
  // and 94 is the first to need two characters.
  EXPECT_EQ(vcd_identifier(0), "!");
  EXPECT_EQ(vcd_identifier(93), "~");
  EXPECT_EQ(vcd_identifier(94), "!\"");
  std::set<std::string> codes;
  // 20000 is well past the 94 one-character codes, so the loop also checks that the longer codes
  // stay printable, and the set's size shows that none repeats.
  for (std::size_t n = 0; n < 20000; ++n) {
    const std::string code = vcd_identifier(n);
    for (const char c : code) ASSERT_TRUE(c >= '!' && c <= '~') << n;
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 20000u);
}

}  // namespace
