// The string helpers of the message windows and the splitting of a message
// into browser lines, as tables of cases.
#include "driver/string_helpers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The text with an embedded zero byte shows that Stoa copies by size rather than stopping at the
// first zero, and unique_ptr<char[]> releases the copy with delete[].
TEST(Stoa, copies_every_character_and_adds_a_zero_byte) {
  const std::vector<std::string> texts = {"", "a", "100% sure\n",
                                          std::string("a\0b", 3)};
  for (const std::string& text : texts) {
    std::unique_ptr<char[]> copy(Stoa(text));
    EXPECT_EQ(std::string(copy.get(), text.size()), text);
    EXPECT_EQ(copy[text.size()], '\0');
  }
}

// For my_before the count is how many characters to keep; for my_after it is the position to start
// from.
struct cut_case {
  std::string text;
  int count;
  std::string expected;
};

TEST(my_before, keeps_the_first_characters) {
  // A negative count gives an empty result, and a count past the length keeps the whole text: -2
  // gives "" and 40 on "abcdef" gives "abcdef".
  const std::vector<cut_case> cases = {
      {"abcdef", 3, "abc"}, {"abcdef", 0, ""},       {"abcdef", -2, ""},
      {"", 4, ""},          {"abcdef", 6, "abcdef"}, {"abcdef", 40, "abcdef"},
  };
  for (const cut_case& c : cases)
    EXPECT_EQ(my_before(c.text, c.count), c.expected)
        << c.text << " " << c.count;
}

TEST(my_after, keeps_the_characters_from_a_position_on) {
  // A negative position acts like 0, and any position at or past the length, such as 6 or 40,
  // gives "".
  const std::vector<cut_case> cases = {
      {"abcdef", 0, "abcdef"},  {"abcdef", 2, "cdef"}, {"abcdef", 5, "f"},
      {"abcdef", 6, ""},        {"abcdef", 40, ""},    {"", 0, ""},
      {"abcdef", -1, "abcdef"},
  };
  for (const cut_case& c : cases)
    EXPECT_EQ(my_after(c.text, c.count), c.expected)
        << c.text << " " << c.count;
}

struct record_case {
  std::string text;
  char separator;
  std::string record;
  std::string rest;
};

TEST(next_record, splits_off_the_text_before_the_first_separator) {
  // Only the first separator is taken off: "one\n\nthree" gives "one" and leaves "\nthree", and
  // "last\n" leaves an empty rest.
  const std::vector<record_case> cases = {
      {"no separator", '\n', "no separator", ""},
      {"one\ntwo", '\n', "one", "two"},
      {"one\n\nthree", '\n', "one", "\nthree"},
      {"last\n", '\n', "last", ""},
      {"\nafter", '\n', "", "after"},
      {"", '\n', "", ""},
      {"a,b,c", ',', "a", "b,c"},
  };
  for (const record_case& c : cases) {
    // The rest starts as "stale" so each case shows that next_record overwrites it, even when the
    // text holds no separator.
    std::string rest = "stale";
    EXPECT_EQ(next_record(c.text, c.separator, rest), c.record) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

// Reading from and writing into the same string must work, so that a caller can loop over one
// message until the rest is empty.
TEST(next_record, may_read_from_the_string_it_writes_the_rest_into) {
  std::string rest = "one\ntwo\nthree";
  EXPECT_EQ(next_record(rest, '\n', rest), "one");
  EXPECT_EQ(rest, "two\nthree");
  EXPECT_EQ(next_record(rest, '\n', rest), "two");
  EXPECT_EQ(next_record(rest, '\n', rest), "three");
  EXPECT_EQ(rest, "");
}

struct lines_case {
  std::string text;
  std::vector<std::string> lines;
};

TEST(message_lines, gives_one_browser_line_per_record) {
  // A single trailing newline adds no line, but "last\n\n" adds one empty line, and an empty text
  // still gives one empty line.
  const std::vector<lines_case> cases = {
      {"one line", {"one line"}},
      {"one\n\nthree", {"one", "", "three"}},
      {"last\n", {"last"}},
      {"last\n\n", {"last", ""}},
      {"", {""}},
      {"\n", {""}},
      {"\nsecond", {"", "second"}},
      {"missing input filename in parameter !\nsyntax :\n\n   orvane "
       "<filename1> <filename2>",
       {"missing input filename in parameter !", "syntax :", "",
        "   orvane <filename1> <filename2>"}},
  };
  for (const lines_case& c : cases)
    EXPECT_EQ(message_lines(c.text), c.lines) << c.text;
}

}  // namespace
