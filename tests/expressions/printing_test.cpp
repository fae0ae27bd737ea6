// Text forms of an equation, a forest, its statistics and of index sets.
#include <gtest/gtest.h>

#include "forest_builder.h"

namespace {

// Renders an equation through its stream operator, so each test compares the whole written line as
// one string.
std::string text_of(const Bddexpression& e) {
  std::ostringstream text;
  text << e;
  return text.str();
}

// Every equation line starts with the object's address in parentheses and a blank. The expected
// text builds it with the same address_of helper, so it does not depend on where the object is
// allocated.
std::string prefix_of(const Bddexpression& e) {
  return "(" + address_of(&e) + ") ";
}

// set_form takes an ordered set. It sorts nothing itself, so {10, 3} reaches it as 3, 10.
TEST(SetForm, WritesMembersAscendingWithoutBlanks) {
  EXPECT_EQ(set_form({}), "{}");
  EXPECT_EQ(set_form({10, 3}), "{3,10}");
  EXPECT_EQ(set_form({7}), "{7}");
}

// The type 1 equation is written as its name in angle brackets, its type and then the right member
// as a sum of products. A product uses " * " and a negation "!". Weight and usertype follow after
// two blanks.
TEST(EquationText, WritesTheRightMemberAsASumOfProducts) {
  Forest forest{"a", "b", "y"};
  Bddexpression* y = forest.define(
      "y", forest.And(forest.var("a"), forest.Not(forest.var("b"))), 1);
  EXPECT_EQ(text_of(*y),
            prefix_of(*y) + "<y> [type:1]y = a * !b  weight: 1 usertype: 1");
}

// One equation is taken through three states. Abstract with a right member, it gets a warning
// naming exp_def "f". Abstract without a right member, it shows only "f()". Concrete with both
// BDDs cleared, the missing members are written "-" and "--".
TEST(EquationText, MarksMissingAndAbstractMembers) {
  Forest forest{"a", "y"};
  Bddexpression* y = forest.define("y", forest.var("a"));
  y->abstraction = 1;
  y->exp_def = "f";
  EXPECT_EQ(text_of(*y), prefix_of(*y) +
                             "<y> [type:0]y = awarning ABSTRACTION by f()!"
                             "  weight: 1 usertype: 0");
  y->bdd_exp = bdd();
  EXPECT_EQ(text_of(*y),
            prefix_of(*y) + "<y> [type:0]y = f()  weight: 1 usertype: 0");
  y->abstraction = 0;
  y->bdd_var = bdd();
  EXPECT_EQ(text_of(*y),
            prefix_of(*y) + "<y> [type:0]- = --  weight: 1 usertype: 0");
}

// Without a forest, the line stops right after the type. The only exception is while the equation
// is still abstract: then it also shows "- = g()", and no weight or usertype is written.
TEST(EquationText, WithoutForestStopsAfterItsType) {
  Bddexpression detached("d", nullptr, bdd(), bdd(), 0, 0);
  detached.exp_def = "g";
  EXPECT_EQ(text_of(detached), prefix_of(detached) + "<d> [type:0]- = g()");
  detached.abstraction = 0;
  EXPECT_EQ(text_of(detached), prefix_of(detached) + "<d> [type:0]");
}

// The forest has no manager, so no right member can be printed. The abstract form still writes its
// empty call "()", and the concrete form writes "--". The forest is built and deleted by hand
// because no Forest owns it.
TEST(EquationText, WithAForestWithoutManager) {
  Bddexpressionwood* wood =
      new Bddexpressionwood(static_cast<vorbel_manager*>(nullptr));
  Bddexpression e("e", nullptr, bdd(), bdd(), 0, 0);
  e.wood = wood;
  EXPECT_EQ(text_of(e),
            prefix_of(e) + "<e> [type:0]- = ()  weight: 1 usertype: 0");
  e.abstraction = 0;
  EXPECT_EQ(text_of(e),
            prefix_of(e) + "<e> [type:0]- = --  weight: 1 usertype: 0");
  delete wood;
}

// Even with no variables, the arrays have length 1, level 0 is listed with empty date lists, and
// nothing follows "Equations list:". The labels are compared character for character, spelling
// included.
TEST(ForestText, EmptyForestStatistics) {
  Forest forest;
  std::ostringstream text;
  text << *forest.wood;
  EXPECT_EQ(text.str(),
            "wood Bddexpression statistics:\n"
            "  - adress: " +
                address_of(forest.wood) +
                "\n"
                "  - bbd variables number of the bdd manager: 0\n"
                "  - variables number used : 0\n"
                "  - arrays's length  : 1\n"
                "  - expression ids set {}\n"
                "  - nb levels 0\n"
                "      level: 0\n"
                "        early date: \n"
                "        late date: \n"
                "\n"
                "   earliest date sorting:\n"
                "\n\n"
                "   latest date sorting:\n"
                "\n\n"
                "Equations list:\n");
}

// Each level lists the equation indexes whose early or late date equals it. b has dates (2,0), so
// it appears as early under level 2 and as late under level 0. The free x has dates (0,2) on its
// own line but appears in no level list. Levels 0 to 3 are all written although nb levels is 3,
// and the arrays have length 4 for 3 variables.
TEST(ForestText, ListsStatisticsLevelsAndEveryVariable) {
  // Free x (0), a = x (1), b = a & x (2).
  Forest forest{"x", "a", "b"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  Bddexpression* b =
      forest.define("b", forest.And(forest.var("a"), forest.var("x")), 1);
  forest.wood->compute_dates();
  std::ostringstream text;
  text << *forest.wood;
  EXPECT_EQ(text.str(),
            "wood Bddexpression statistics:\n"
            "  - adress: " +
                address_of(forest.wood) +
                "\n"
                "  - bbd variables number of the bdd manager: 3\n"
                "  - variables number used : 3\n"
                "  - arrays's length  : 4\n"
                "  - expression ids set {1,2}\n"
                "  - nb levels 3\n"
                "      level: 0\n"
                "        early date: \n"
                "        late date: 2 \n"
                "      level: 1\n"
                "        early date: 1 \n"
                "        late date: 1 \n"
                "      level: 2\n"
                "        early date: 2 \n"
                "        late date: \n"
                "      level: 3\n"
                "        early date: \n"
                "        late date: \n"
                "\n"
                "   earliest date sorting:\n"
                "1 2 \n\n"
                "   latest date sorting:\n"
                "1 2 \n\n"
                "Equations list:\n"
                "0: x = - dates (0,2)  to vars {1,2}\n"
                "1: " +
                prefix_of(*a) +
                "<a> [type:0]a = x  weight: 1 usertype: 0"
                " dates (1,1) from vars {0}  to vars {2}\n"
                "2: " +
                prefix_of(*b) +
                "<b> [type:1]b = x * a  weight: 1 usertype: 1"
                " dates (2,0) from vars {0,1}  to vars {}\n");
}

// A variable added straight to the manager is not seen by the forest, which keeps 1 used variable
// and length 1. stat writes the mismatch line between the two counts and the array length.
TEST(ForestText, ReportsAManagerThatOutgrewTheTables) {
  Forest forest{"x"};
  forest.manager->New_var_last("y");
  std::ostringstream text;
  forest.wood->stat(text);
  EXPECT_NE(text.str().find("  - bbd variables number of the bdd manager: 2\n"
                            "  - variables number used : 1\n"
                            "INTERNAL ERROR: bdd variables number doesn't "
                            "corresponding !!!\n"
                            "  - arrays's length  : 1\n"),
            std::string::npos);
}

}  // namespace
