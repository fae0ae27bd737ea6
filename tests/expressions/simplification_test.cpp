// Constants propagation, reduction under an assumption and the choice of the
// next case to split on.
#include <gtest/gtest.h>

#include "forest_builder.h"

namespace {

// Free x (0), local l = value (1), o = l & x (2) of the given types.
struct ConstantForest : Forest {
  // l is defined before o so that o's right member reads l's variable. The flag picks the constant
  // one() or zero() for l.
  ConstantForest(bool value, int local_type, int output_type)
      : Forest{"x", "l", "o"} {
    define("l", value ? one() : zero(), local_type);
    define("o", And(var("l"), var("x")), output_type);
  }
};

// l's type 0 is not in the kept list {1}. So l is substituted into o (1 & x = x) and removed,
// which leaves exp_ids {2}, x read only by o and l read by nobody.
TEST(ConstantsPropagation, ATrueLocalIsSubstitutedAndDeleted) {
  ConstantForest forest(true, 0, 1);
  std::list<int> kept{1};
  forest.wood->constants_propagation(kept);
  EXPECT_EQ(forest.equation("o")->bdd_exp, forest.var("x"));
  EXPECT_EQ(forest.equation("l"), nullptr);
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{2});
  EXPECT_EQ(forest.users_of("x"), index_set{2});
  EXPECT_TRUE(forest.users_of("l").empty());
}

// With l of kept type 1, o is still reduced to x. But l stays registered with its constant, and
// nothing reads it any more.
TEST(ConstantsPropagation, AKeptTypeStaysWithItsConstant) {
  ConstantForest forest(true, 1, 1);
  std::list<int> kept{1};
  forest.wood->constants_propagation(kept);
  EXPECT_EQ(forest.equation("o")->bdd_exp, forest.var("x"));
  ASSERT_NE(forest.equation("l"), nullptr);
  EXPECT_EQ(forest.equation("l")->bdd_exp, forest.one());
  EXPECT_EQ(forest.wood->exp_ids, (std::set<long>{1, 2}));
  EXPECT_TRUE(forest.users_of("l").empty());
}

// l = 0 turns o into 0 & x = 0. o keeps its type 1 and its entry, while x loses its only reader
// because o no longer reads it.
TEST(ConstantsPropagation, AFalseLocalMakesAKeptOutputConstant) {
  ConstantForest forest(false, 0, 1);
  std::list<int> kept{1};
  forest.wood->constants_propagation(kept);
  ASSERT_NE(forest.equation("o"), nullptr);
  EXPECT_EQ(forest.equation("o")->bdd_exp, forest.zero());
  EXPECT_EQ(forest.equation("o")->user_type, 1);
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{2});
  EXPECT_TRUE(forest.users_of("x").empty());
}

// l is still substituted and deleted here. o becomes the constant 0, and although its type 0 is
// not kept, o stays because nothing reads it.
TEST(ConstantsPropagation, AnUnreadConstantIsNeitherPropagatedNorDeleted) {
  ConstantForest forest(false, 0, 0);
  std::list<int> kept{1};
  forest.wood->constants_propagation(kept);
  ASSERT_NE(forest.equation("o"), nullptr);
  EXPECT_EQ(forest.equation("o")->bdd_exp, forest.zero());
  EXPECT_EQ(forest.equation("l"), nullptr);
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{2});
}

// The first pass makes m = !0 = 1 and the second makes o = 1 & x = x. Both k and m are removed,
// leaving only o's index 3.
TEST(ConstantsPropagation, ConstantsReachReadersThroughChains) {
  // k = 0, m = !k, o = m & x: o becomes x after two passes.
  Forest forest{"x", "k", "m", "o"};
  forest.define("k", forest.zero());
  forest.define("m", forest.Not(forest.var("k")));
  forest.define("o", forest.And(forest.var("m"), forest.var("x")), 1);
  std::list<int> kept{1};
  forest.wood->constants_propagation(kept);
  EXPECT_EQ(forest.equation("o")->bdd_exp, forest.var("x"));
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{3});
  EXPECT_EQ(forest.users_of("x"), index_set{3});
}

// In the first forest, the abstract o keeps its right member l & x, yet l is still deleted. In the
// second forest, the abstract l is neither substituted nor removed, so o keeps reading it.
TEST(ConstantsPropagation, AbstractEquationsAreLeftAlone) {
  ConstantForest forest(true, 0, 1);
  Bddexpression* output = forest.equation("o");
  output->abstraction = 1;
  std::list<int> kept{1};
  forest.wood->constants_propagation(kept);
  EXPECT_EQ(output->bdd_exp, forest.And(forest.var("l"), forest.var("x")));
  EXPECT_EQ(forest.equation("l"), nullptr);

  ConstantForest abstract_constant(true, 0, 1);
  abstract_constant.equation("l")->abstraction = 1;
  abstract_constant.wood->constants_propagation(kept);
  EXPECT_NE(abstract_constant.equation("l"), nullptr);
  EXPECT_EQ(abstract_constant.equation("o")->bdd_exp,
            abstract_constant.And(abstract_constant.var("l"),
                                  abstract_constant.var("x")));
}

// Restricting under x turns o = x & y into y. o's reads shrink to {1} and x's reader list empties.
TEST(ReduceExpressions, RestrictsEveryEquationAndUpdatesReaders) {
  Forest forest{"x", "y", "o"};
  Bddexpression* o =
      forest.define("o", forest.And(forest.var("x"), forest.var("y")), 1);
  std::list<int> kept{1};
  forest.wood->reduce_expressions(forest.var("x"), kept);
  EXPECT_EQ(o->bdd_exp, forest.var("y"));
  EXPECT_EQ(o->dependances, index_set{1});
  EXPECT_TRUE(forest.users_of("x").empty());
  EXPECT_EQ(forest.users_of("y"), index_set{2});
}

// Under x, l = x | y becomes 1 and is then propagated: o = 1 & y = y, and l of type 0 is deleted,
// leaving exp_ids {3}.
TEST(ReduceExpressions, PropagatesTheConstantsThatAppear) {
  Forest forest{"x", "y", "l", "o"};
  forest.define("l", forest.Or(forest.var("x"), forest.var("y")));
  forest.define("o", forest.And(forest.var("l"), forest.var("y")), 1);
  std::list<int> kept{1};
  forest.wood->reduce_expressions(forest.var("x"), kept);
  EXPECT_EQ(forest.equation("l"), nullptr);
  EXPECT_EQ(forest.equation("o")->bdd_exp, forest.var("y"));
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{3});
}

// The asserted dates give l late date 1 and o late date 0. The expected result x implies l's right
// member x | y rather than o's, so the choice falls on l.
TEST(ReducePropositionByAssertion, ChoosesAnImplicantOfTheDeepestEquation) {
  Forest forest{"x", "y", "l", "o"};
  forest.define("l", forest.Or(forest.var("x"), forest.var("y")));
  forest.define("o", forest.var("l"), 1);
  forest.wood->compute_dates();
  ASSERT_EQ(forest.equation("l")->getLateDate(), 1);
  ASSERT_EQ(forest.equation("o")->getLateDate(), 0);
  EXPECT_EQ(forest.wood->reduce_proposition_by_assertion(), forest.var("x"));
}

// With l abstract and its right member cleared, l is passed over. The result is then o's whole
// right member l & !y.
TEST(ReducePropositionByAssertion, PassesOverAbstractEquations) {
  Forest forest{"x", "y", "l", "o"};
  forest.define("l", forest.Or(forest.var("x"), forest.var("y")));
  forest.define("o", forest.And(forest.var("l"), forest.Not(forest.var("y"))),
                1);
  forest.wood->compute_dates();
  Bddexpression* l = forest.equation("l");
  l->abstraction = 1;
  l->bdd_exp = bdd();
  EXPECT_EQ(forest.wood->reduce_proposition_by_assertion(),
            forest.And(forest.var("l"), forest.Not(forest.var("y"))));
}

// When every right member is a constant, there is nothing to split on and the result is the
// constant one.
TEST(ReducePropositionByAssertion, IsOneWhenEveryEquationIsConstant) {
  Forest forest{"x", "k", "o"};
  forest.define("k", forest.zero());
  forest.define("o", forest.one(), 1);
  forest.wood->compute_dates();
  EXPECT_EQ(forest.wood->reduce_proposition_by_assertion(), forest.one());
}

}  // namespace
