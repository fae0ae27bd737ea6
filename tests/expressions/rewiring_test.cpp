// Substitution of an equation into its readers, and the replacement of a
// right member with and without its cycle check.
#include <gtest/gtest.h>

#include "forest_builder.h"

namespace {

TEST(UselessLocal, SubstitutesTheEquationIntoItsReaders) {
  Forest forest{"x", "y", "z", "a", "c"};
  Bddexpression* a =
      forest.define("a", forest.And(forest.var("x"), forest.var("y")));
  Bddexpression* c =
      forest.define("c", forest.Or(forest.var("a"), forest.var("z")));
  forest.wood->useless_local(forest.index("a"));
  EXPECT_EQ(c->bdd_exp, forest.Or(forest.And(forest.var("x"), forest.var("y")),
                                  forest.var("z")));
  EXPECT_EQ(c->dependances, (index_set{0, 1, 2}));
  // a's inputs list a's former reader in place of a, which nobody reads now.
  EXPECT_EQ(forest.users_of("x"), index_set{4});
  EXPECT_EQ(forest.users_of("y"), index_set{4});
  EXPECT_EQ(forest.users_of("z"), index_set{4});
  EXPECT_TRUE(forest.users_of("a").empty());
  EXPECT_EQ(forest.equation("a"), a);
  EXPECT_EQ(forest.wood->exp_ids, (std::set<long>{3, 4}));
}

TEST(UselessLocal, LeavesUnreadOrConstantEquationsAlone) {
  Forest forest{"x", "a", "k", "c"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  forest.define("k", forest.one());
  Bddexpression* c =
      forest.define("c", forest.And(forest.var("k"), forest.var("x")));
  forest.wood->useless_local(forest.index("a"));
  forest.wood->useless_local(forest.index("k"));
  EXPECT_EQ(a->bdd_exp, forest.var("x"));
  EXPECT_EQ(c->bdd_exp, forest.And(forest.var("k"), forest.var("x")));
  EXPECT_EQ(forest.users_of("k"), index_set{3});
}

// Both ways of replacing a right member rewire the forest alike.
using Rewiring = void (Bddexpression::*)(const bdd&);

class ReplacingARightMember : public testing::TestWithParam<Rewiring> {};

TEST_P(ReplacingARightMember, RewiresTheForest) {
  Forest forest{"x", "y", "a", "b"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  forest.define("b", forest.var("a"));
  (a->*GetParam())(forest.Not(forest.var("y")));
  EXPECT_EQ(a->bdd_exp, forest.Not(forest.var("y")));
  EXPECT_EQ(a->dependances, index_set{1});
  EXPECT_TRUE(forest.users_of("x").empty());
  EXPECT_EQ(forest.users_of("y"), index_set{2});
  EXPECT_EQ(forest.users_of("a"), index_set{3});
}

INSTANTIATE_TEST_SUITE_P(Rewiring, ReplacingARightMember,
                         testing::Values(&Bddexpression::setBddExp,
                                         &Bddexpression::replace_right_member));

TEST(ReplaceRightMember, ClosesACycleForTheSortToFind) {
  // Free x (0), a = x (1), b = a (2); a = b closes the cycle, left as it
  // is written for loop detection.
  Forest forest{"x", "a", "b"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  Bddexpression* b = forest.define("b", forest.var("a"));
  a->replace_right_member(forest.var("b"));
  EXPECT_EQ(a->bdd_exp, forest.var("b"));
  EXPECT_EQ(b->bdd_exp, forest.var("a"));
  EXPECT_EQ(forest.users_of("a"), index_set{2});
  EXPECT_EQ(forest.users_of("b"), index_set{1});
  EXPECT_TRUE(forest.users_of("x").empty());
  EXPECT_EQ(forest.wood->loop_detection(), (std::list<long>{1, 2}));
}

TEST(SetBddExp, MakesAnAbstractEquationConcrete) {
  Forest forest{"x", "a"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  a->abstraction = 1;
  a->setBddExp(forest.Not(forest.var("x")));
  EXPECT_EQ(a->abstraction, 0);
  EXPECT_EQ(forest.users_of("x"), index_set{1});
}

TEST(SetBddExp, WithoutForestChangesNothing) {
  Forest forest{"x"};
  Bddexpression detached("d", nullptr, bdd(), bdd(), 0, 0);
  testing::internal::CaptureStderr();
  detached.setBddExp(forest.var("x"));
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "In Bddexpression::setBddExp(): \n   no wood defined! Aborted  ...\n");
  EXPECT_EQ(detached.bdd_exp.node(), nullptr);
  EXPECT_EQ(detached.abstraction, 1);
}

#ifndef NDEBUG
TEST(SetBddExpDeathTest, ClosingACycleIsAssertedAgainst) {
  // Free x (0), a = x (1), b = a (2); a = b closes the cycle. The walk
  // substitutes b into a, which then reads itself.
  Forest forest{"x", "a", "b"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  forest.define("b", forest.var("a"));
  EXPECT_DEATH(a->setBddExp(forest.var("b")),
               "an equation reads its own variable");
}
#endif

}  // namespace
