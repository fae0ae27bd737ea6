// Text forms of products and sums of products with the separators of the
// equation printer and of the counterexample paths.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bdd/vorbel.h"
#include "truth_tables.h"

namespace {

// Fixture with six variables a to f, created in that order, so indexes 0 to 5 follow the alphabet.
class PrintingTest : public ::testing::Test {
protected:
  PrintingTest() {
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
      m.New_var_last(name);
  }

  // Prints the cover in equation style: " + " between products, " * " between literals and "!" as
  // negation. Method 1 is the default.
  std::string equation_text(const bdd& function, int method = 1) {
    std::ostringstream os;
    m.Print_sop(" + ", " * ", "!", "", os, function, method);
    return os.str();
  }

  // Prints the cover as a counterexample path, in words, using method 1.
  std::string path_text(const bdd& function) {
    std::ostringstream os;
    m.Print_sop(" or ", " and ", "not ", "", os, function, 1);
    return os.str();
  }

  vorbel_manager m;
};

TEST_F(PrintingTest, SumsOfProductsWithBothSeparatorSets) {
  struct Case {
    const char* function;
    const char* equation;
    const char* path;
  };
  const Case cases[] = {
      {"a !b", "a * !b", "a and not b"},
      {"a !b + c", "a * !b + c", "a and not b or c"},
      {"!a", "!a", "not a"},
      {"a b + !a c", "a * b + !a * c", "a and b or not a and c"},
      {"a !b + !a b", "a * !b + !a * b", "a and not b or not a and b"},
  };
  // Each function is printed twice, once with each separator set, so the two outputs differ only
  // in their separators.
  for (const Case& c : cases) {
    EXPECT_EQ(equation_text(sum(m, c.function)), c.equation);
    EXPECT_EQ(path_text(sum(m, c.function)), c.path);
  }
}

// Zero prints as "0" even with method 0, whose cover of zero is an empty list.
TEST_F(PrintingTest, ConstantsPrintAsDigits) {
  EXPECT_EQ(equation_text(m.Bdd_zero()), "0");
  EXPECT_EQ(equation_text(m.Bdd_one()), "1");
  EXPECT_EQ(equation_text(m.Bdd_zero(), 0), "0");
  EXPECT_EQ(path_text(m.Bdd_zero()), "0");
}

// The function is built in the order d, !a, f, yet its literals print in index order.
TEST_F(PrintingTest, LiteralsFollowTheVariableOrder) {
  bdd built = m.Bdd_and(
      m.Bdd_var_by_index(3),
      m.Bdd_and(m.Bdd_not(m.Bdd_var_by_index(0)), m.Bdd_var_by_index(5)));
  EXPECT_EQ(equation_text(built), "!a * d * f");
}

// The prefix and suffix wrap each name, and the negation affixes wrap that result, for example
// ~(<a>). The constant 1 prints bare, without any affixes.
TEST_F(PrintingTest, ProductAffixesSurroundTheNameAndNegationSurroundsThem) {
  EXPECT_EQ(m.Print_product_to_String_pref_suff(" & ", "~(", ")",
                                                sum(m, "!a c"), "<", ">"),
            "~(<a>) & <c>");
  EXPECT_EQ(m.Print_sop_to_String_pref_suff("|", "&", "-", "'",
                                            sum(m, "a + !b"), "s.", "_1", 1),
            "s.a_1|-s.b_1'");
  EXPECT_EQ(
      m.Print_product_to_String_pref_suff("&", "-", "", m.Bdd_one(), "<", ">"),
      "1");
}

// Method 0 prints disjoint paths, so a + b becomes a + !a * b; method 1 keeps a + b.
TEST_F(PrintingTest, TheCoverMethodIsTheCallersChoice) {
  bdd g = sum(m, "a + b");
  EXPECT_EQ(equation_text(g, 0), "a + !a * b");
  EXPECT_EQ(equation_text(g, 1), "a + b");
}

}  // namespace
