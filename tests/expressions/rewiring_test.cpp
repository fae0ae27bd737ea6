// Substitution of an equation into its readers, and the replacement of a
// right member with its cycle check.
#include <gtest/gtest.h>

#include "forest_builder.h"

namespace {

TEST(UselessLocal, SubstitutesTheEquationIntoItsReaders) {
  Forest forest{"x", "y", "z", "a", "c"};
  Bddexpression* a =
      forest.define("a", forest.And(forest.var("x"), forest.var("y")));
  Bddexpression* c = forest.define("c", forest.Or(forest.var("a"), forest.var("z")));
  forest.wood->useless_local(forest.index("a"));
  EXPECT_EQ(c->bdd_exp,
            forest.Or(forest.And(forest.var("x"), forest.var("y")),
                      forest.var("z")));
  EXPECT_EQ(c->dependances, (std::set<long>{0, 1, 2}));
  // a's inputs list a's former reader in place of a, which nobody reads now.
  EXPECT_EQ(forest.users_of("x"), std::set<long>{4});
  EXPECT_EQ(forest.users_of("y"), std::set<long>{4});
  EXPECT_EQ(forest.users_of("z"), std::set<long>{4});
  EXPECT_TRUE(forest.users_of("a").empty());
  EXPECT_EQ(forest.equation("a"), a);
  EXPECT_EQ(forest.wood->exp_ids, (std::set<long>{3, 4}));
}

TEST(UselessLocal, LeavesUnreadOrConstantEquationsAlone) {
  Forest forest{"x", "a", "k", "c"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  forest.define("k", forest.one());
  Bddexpression* c = forest.define("c", forest.And(forest.var("k"), forest.var("x")));
  forest.wood->useless_local(forest.index("a"));
  forest.wood->useless_local(forest.index("k"));
  EXPECT_EQ(a->bdd_exp, forest.var("x"));
  EXPECT_EQ(c->bdd_exp, forest.And(forest.var("k"), forest.var("x")));
  EXPECT_EQ(forest.users_of("k"), std::set<long>{3});
}

TEST(SetBddExp, RewiresTheForest) {
  Forest forest{"x", "y", "a", "b"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  forest.define("b", forest.var("a"));
  a->setBddExp(forest.Not(forest.var("y")));
  EXPECT_EQ(a->bdd_exp, forest.Not(forest.var("y")));
  EXPECT_EQ(a->dependances, std::set<long>{1});
  EXPECT_TRUE(forest.users_of("x").empty());
  EXPECT_EQ(forest.users_of("y"), std::set<long>{2});
  EXPECT_EQ(forest.users_of("a"), std::set<long>{3});
}

TEST(SetBddExp, MakesAnAbstractEquationConcrete) {
  Forest forest{"x", "a"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  a->abstraction = 1;
  a->setBddExp(forest.Not(forest.var("x")));
  EXPECT_EQ(a->abstraction, 0);
  EXPECT_EQ(forest.users_of("x"), std::set<long>{1});
}

TEST(SetBddExp, WithoutForestChangesNothing) {
  Forest forest{"x"};
  Bddexpression detached("d", nullptr, bdd(), bdd(), 0, 0);
  testing::internal::CaptureStderr();
  detached.setBddExp(forest.var("x"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "In Bddexpression::setBddExp(): \n   no wood defined! Aborted  ...\n");
  EXPECT_EQ(detached.bdd_exp.node(), nullptr);
  EXPECT_EQ(detached.abstraction, 1);
}

// A death-test pattern that matches exactly `text`.
std::string exactly(const std::string& text) {
  std::string pattern = "^";
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
      pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

TEST(SetBddExpDeathTest, ClosingACycleEndsInTheSelfDependenceError) {
  // Free x (0), a = x (1), b = a (2); a = b closes the cycle. The walk
  // substitutes b into a, which then reads itself.
  Forest forest{"x", "a", "b"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  Bddexpression* b = forest.define("b", forest.var("a"));
  const std::string a_text =
      "(" + address_of(a) + ") <a> [type:0]a = a  weight: 1 usertype: 0";
  const std::string b_text =
      "(" + address_of(b) + ") <b> [type:0]b = a  weight: 1 usertype: 0";
  EXPECT_EXIT(a->setBddExp(forest.var("b")), testing::ExitedWithCode(1),
              exactly("ERROR: detected self-dependance about variable : 1 !!!\n"
                      "in associated expression: " + a_text + "\n\n"
                      "in associated wood:\n"
                      "wood Bddexpression statistics:\n"
                      "  - adress: " + address_of(forest.wood) + "\n"
                      "  - bbd variables number of the bdd manager: 3\n"
                      "  - variables number used : 3\n"
                      "  - arrays's length  : 4\n"
                      "  - expression ids set {1,2}\n"
                      "  - nb levels 0\n"
                      "      level: 0\n"
                      "        early date: 1 2 \n"
                      "        late date: 1 2 \n"
                      "\n"
                      "   earliest date sorting:\n"
                      "1 2 \n\n"
                      "   latest date sorting:\n"
                      "1 2 \n\n"
                      "Equations list:\n"
                      "0: x = - dates (0,0)  to vars {}\n"
                      "1: " + a_text + " dates (0,0) from vars {1}  to vars {1}\n"
                      "2: " + b_text + " dates (0,0) from vars {1}  to vars {}\n"
                      "\n"));
}

}  // namespace
