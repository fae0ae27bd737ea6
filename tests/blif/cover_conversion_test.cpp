// Cover-to-expression conversion: ON-set and OFF-set covers, short rows,
// tables without rows, and the covers that are not BLIF (no equation).
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "automata/automata.h"
#include "bdd_value.h"
#include "blif/class_equation_blif.h"

namespace {

using rows = std::list<std::list<int>>;

// A declaration whose only signals are the inputs a, b and the output f.
std::unique_ptr<b_autom_dec> declaration_of_a_b_f() {
  // Empty lists for every kind of signal except the inputs and outputs. As the tests below read
  // the forest's table, a, b and f take entries 0, 1 and 2.
  std::list<std::string> none;
  std::list<std::string> inputs{"a", "b"};
  std::list<std::string> outputs{"f"};
  return std::make_unique<b_autom_dec>(none, none, inputs, outputs, none);
}

// Loads the names and rows into a table and converts them into the declaration's forest. It
// returns the equation defining the last name, or null when the cover is refused.
Bddexpression* converted(b_autom_dec* declaration,
                         const std::list<std::string>& names,
                         const rows& cover) {
  class_equation_blif table;
  table.add_vars(names);
  table.add_pla(cover);
  return table.bddexpression_convert(declaration->wood_associee());
}

// The last name is the one defined. Row digits are 1, 0 or 2, with 2 standing for a don't-care in
// a column. expected gives the defined signal's value for each a and b.
struct cover_case {
  const char* what;
  std::list<std::string> names;
  rows cover;
  std::function<bool(bool a, bool b)> expected;
};

class CoverConversion : public ::testing::TestWithParam<cover_case> {};

TEST_P(CoverConversion, GivesTheFunctionOfTheCover) {
  const cover_case& c = GetParam();
  const std::unique_ptr<b_autom_dec> declaration = declaration_of_a_b_f();
  Bddexpression* equation = converted(declaration.get(), c.names, c.cover);
  EXPECT_EQ(equation->name, c.names.back());
  // The equation is stored in the forest under f's entry.
  EXPECT_EQ(declaration->wood_associee()->Exp_table()[2], equation);
  for (bool a : {false, true})
    for (bool b : {false, true})
      EXPECT_EQ(bdd_value(equation->bdd_exp, {a, b, false}), c.expected(a, b))
          << c.what << " a=" << a << " b=" << b;
}

// For instance, the rows 11 1 and 0- 1 give a b + !a. The OFF-set rows 00 0 and 11 0 make f zero
// exactly where a equals b, so f is a != b.
const cover_case cover_cases[] = {
    {"ON-set rows",
     {"a", "b", "f"},
     {{1, 1, 1}, {0, 2, 1}},
     [](bool a, bool b) { return (a && b) || !a; }},
    {"OFF-set rows give the complement",
     {"a", "b", "f"},
     {{0, 0, 0}, {1, 1, 0}},
     [](bool a, bool b) { return a != b; }},
    {"a single OFF-set row",
     {"a", "f"},
     {{0, 0}},
     [](bool a, bool) { return a; }},
    {"no rows", {"a", "b", "f"}, {}, [](bool, bool) { return false; }},
    {"a short row is an ON-set row",
     {"a", "b", "f"},
     {{1}},
     [](bool a, bool) { return a; }},
    {"a don't-care output is an ON-set row",
     {"a", "f"},
     {{0, 2}},
     [](bool a, bool) { return !a; }},
    {"a constant one", {"f"}, {{1}}, [](bool, bool) { return true; }},
    {"a constant zero row", {"f"}, {{0}}, [](bool, bool) { return false; }},
    {"a constant without rows", {"f"}, {}, [](bool, bool) { return false; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoverConversion,
                         ::testing::ValuesIn(cover_cases));

TEST(CoverConversion, DefinesAnyKindOfSignalAndTheLaterTableWins) {
  const std::unique_ptr<b_autom_dec> declaration = declaration_of_a_b_f();
  // Both tables define a, an input, and the second one replaces the first in the forest.
  Bddexpression* first = converted(declaration.get(), {"b", "a"}, {{1, 1}});
  Bddexpression* second = converted(declaration.get(), {"b", "a"}, {{0, 1}});
  // The forest lets go of the equation it replaced: it is the test's to free.
  const std::unique_ptr<Bddexpression> replaced(first);
  Bddexpression** table = declaration->wood_associee()->Exp_table();
  EXPECT_NE(first, second);
  EXPECT_EQ(table[0], second);
  // The second table's row 0 1 makes a one where b is zero, so its value at all zeros is true.
  EXPECT_TRUE(bdd_value(second->bdd_exp, {false, false, false}));
}

TEST(CoverConversion, CopiesAndReplacesItsLists) {
  class_equation_blif table;
  table.add_vars({"a", "f"});
  // The copy keeps its own list, and the later add_vars calls leave it unchanged.
  class_equation_blif copy(table);
  table.add_vars({"b", "f"});
  // Passing the table's own list back in must leave that list as it is.
  table.add_vars(table.my_vars());
  EXPECT_EQ(copy.my_vars(), (std::list<std::string>{"a", "f"}));
  EXPECT_EQ(table.my_vars(), (std::list<std::string>{"b", "f"}));
}

struct malformed_cover_case {
  const char* what;
  std::list<std::string> names;
  rows cover;
};

class CoverConversionRefusal
    : public ::testing::TestWithParam<malformed_cover_case> {};

// The reader says why (the long-row message, grammar_test.cpp); the
// conversion only gives no equation.
TEST_P(CoverConversionRefusal, GivesNoEquation) {
  const std::unique_ptr<b_autom_dec> declaration = declaration_of_a_b_f();
  ::testing::internal::CaptureStderr();
  const Bddexpression* equation =
      converted(declaration.get(), GetParam().names, GetParam().cover);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << GetParam().what;
  EXPECT_EQ(equation, nullptr) << GetParam().what;
}

// Each case is a cover the conversion refuses: a row with more columns than names, or rows that do
// not all define the same set.
const malformed_cover_case malformed_cover_cases[] = {
    {"a row longer than the table", {"a", "f"}, {{1, 1}, {1, 1, 1}}},
    {"OFF-set and ON-set rows mixed", {"a", "b", "f"}, {{1, 1, 1}, {0, 0, 0}}},
    {"an OFF-set row and a short row", {"a", "b", "f"}, {{0, 0, 0}, {1}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoverConversionRefusal,
                         ::testing::ValuesIn(malformed_cover_cases));

}  // namespace
