// The catch of the reader's location line: everything written to std::cerr
// still reaches it, in order, and the last line with the prefix is kept.
#include "error_line_catch.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

TEST(error_line_catch,
     keeps_the_last_line_with_the_prefix_and_passes_everything_on) {
  std::ostringstream standard_error;
  std::streambuf* const original = std::cerr.rdbuf(standard_error.rdbuf());
  std::string caught;
  {
    const error_line_catch where("two.blif, line ");
    std::cerr << "syntax error, unexpected TOKEN_ident\n"
              << "two.blif, line 1: at \"x\"" << std::endl;
    std::cerr << 'w' << "arning: two.blif, line 2: ignored\n";
    std::cerr << "two.blif, line 3: unfinished";  // no line end: not a line yet
    caught = where.caught();
  }
  std::cerr << "\nafter";
  std::cerr.rdbuf(original);

  EXPECT_EQ(caught, "two.blif, line 1: at \"x\"");
  EXPECT_EQ(standard_error.str(),
            "syntax error, unexpected TOKEN_ident\ntwo.blif, line 1: at \"x\"\n"
            "warning: two.blif, line 2: ignored\ntwo.blif, line 3: "
            "unfinished\nafter");
}

TEST(error_line_catch, catches_nothing_when_no_line_has_the_prefix) {
  std::ostringstream standard_error;
  std::streambuf* const original = std::cerr.rdbuf(standard_error.rdbuf());
  {
    const error_line_catch where("one.blif, line ");
    std::cerr << "two.blif, line 1: at \"x\"\n";
    EXPECT_EQ(where.caught(), "");
  }
  std::cerr.rdbuf(original);
  EXPECT_EQ(standard_error.str(), "two.blif, line 1: at \"x\"\n");
}

}  // namespace
