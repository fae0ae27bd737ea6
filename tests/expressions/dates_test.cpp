// Early and late dates, the sorts by date, cycle detection and the
// critical-path walks.
#include <gtest/gtest.h>

#include "forest_builder.h"

namespace {

// Free x (0), a = x (1), b = a & x (2), b read by nobody.
struct ChainForest : Forest {
  ChainForest() : Forest{"x", "a", "b"} {
    define("a", var("x"));
    define("b", And(var("a"), var("x")));
  }
};

// a = b (0), b = a (1): a combinational cycle.
struct CycleForest : Forest {
  CycleForest() : Forest{"a", "b"} {
    define("a", var("b"));
    define("b", var("a"));
  }
};

// With x free at date 0, a reads x and gets early date 1, and b reads a and x and gets 2, so three
// levels are returned; the late dates count back from the unread b (b 0, a 1, x 2), and both sorts
// hold only the defined equations 1 and 2.
TEST(Dates, AChainGetsItsLongestPaths) {
  ChainForest forest;
  EXPECT_EQ(forest.wood->compute_dates(), 3);
  EXPECT_EQ(forest.wood->nb_level, 3);
  EXPECT_EQ(forest.equation("a")->early_date, 1);
  EXPECT_EQ(forest.equation("b")->early_date, 2);
  EXPECT_EQ(forest.wood->late_dates, (std::vector<int>{2, 1, 0, 0}));
  EXPECT_EQ(forest.equation("a")->getLateDate(), 1);
  EXPECT_EQ(forest.wood->earliest_sort(), (std::list<long>{1, 2}));
  EXPECT_EQ(forest.wood->latest_sort(), (std::list<long>{1, 2}));
  EXPECT_TRUE(forest.wood->loop_detection().empty());
}

// Each date in the cycle keeps rising past the other's until the bound of the count of variables
// plus three, 5, stops it, leaving a at 4 and b at 3; both indices then show up as the loop.
TEST(Dates, ACycleClimbsUntilTheBoundAndIsDetected) {
  CycleForest forest;
  EXPECT_EQ(forest.wood->compute_dates(), 5);
  EXPECT_EQ(forest.equation("a")->early_date, 4);
  EXPECT_EQ(forest.equation("b")->early_date, 3);
  EXPECT_EQ(forest.wood->loop_detection(), (std::list<long>{0, 1}));
}

// Without a prior compute_dates, loop_detection still leaves nb_level at 5, so it computes the
// dates itself first.
TEST(Dates, LoopDetectionComputesMissingDates) {
  CycleForest forest;
  EXPECT_EQ(forest.wood->loop_detection(), (std::list<long>{0, 1}));
  EXPECT_EQ(forest.wood->nb_level, 5);
}

// A second compute_dates keeps the edited early and late dates and still returns 3; a copy keeps
// its own edited dates the same way.
TEST(Dates, AreComputedOncePerForestAndCarriedByCopies) {
  ChainForest forest;
  forest.wood->compute_dates();
  forest.equation("a")->early_date = 9;
  forest.wood->late_dates[0] = 8;
  EXPECT_EQ(forest.wood->compute_dates(), 3);
  EXPECT_EQ(forest.equation("a")->early_date, 9);
  EXPECT_EQ(forest.wood->late_dates[0], 8);
  forest.wood->common_bdd_manager = 1;
  Bddexpressionwood copy(forest.wood);
  forest.wood->common_bdd_manager = 0;
  copy.exp_table[1]->early_date = 5;
  EXPECT_EQ(copy.compute_dates(), 3);
  EXPECT_EQ(copy.exp_table[1]->early_date, 5);
  copy.common_bdd_manager = 1;
}

TEST(Dates, AForestWithoutVariablesHasNoLevel) {
  Forest forest;
  EXPECT_EQ(forest.wood->compute_dates(), 0);
  EXPECT_TRUE(forest.wood->earliest_sort().empty());
  EXPECT_TRUE(forest.wood->loop_detection().empty());
}

// A constant reads no variable, so k sits at date 0, and that single date still counts as one
// level.
TEST(Dates, AConstantEquationReadByNobodyMakesOneLevel) {
  Forest forest{"k"};
  forest.define("k", forest.one());
  EXPECT_EQ(forest.wood->compute_dates(), 1);
  EXPECT_EQ(forest.equation("k")->early_date, 0);
  EXPECT_EQ(forest.wood->earliest_sort(), std::list<long>{0});
}

// Here p, q and s get early date 1 and r gets 2, so the earliest sort is p, q, s, then r, with
// ties in index order; on late dates, p and q are 1 and r and s are 0, giving 2, 3, 4, 5.
TEST(Dates, SortsBreakTiesByIndexAndSkipDatesBeyondTheLevels) {
  // Free x, y; p = x, q = y, r = p & q, s = x.
  Forest forest{"x", "y", "p", "q", "r", "s"};
  forest.define("p", forest.var("x"));
  forest.define("q", forest.var("y"));
  forest.define("r", forest.And(forest.var("p"), forest.var("q")));
  forest.define("s", forest.var("x"));
  EXPECT_EQ(forest.wood->compute_dates(), 3);
  EXPECT_EQ(forest.wood->earliest_sort(), (std::list<long>{2, 3, 5, 4}));
  EXPECT_EQ(forest.wood->latest_sort(), (std::list<long>{2, 3, 4, 5}));
  // An early date of 7 is past the three levels and a late date of -1 is below them, so s drops
  // out of both sorts.
  forest.equation("s")->early_date = 7;
  forest.wood->late_dates[5] = -1;
  EXPECT_EQ(forest.wood->earliest_sort(), (std::list<long>{2, 3, 4}));
  EXPECT_EQ(forest.wood->latest_sort(), (std::list<long>{2, 3, 4}));
}

TEST(Dates, AReaderOutsideTheTablesIsReportedAndSkipped) {
  ChainForest forest;
  // Reader index 3 equals the count of variables, so it names no entry: it is reported, and the
  // dates come out as before.
  forest.wood->users[0].insert(3);
  testing::internal::CaptureStderr();
  EXPECT_EQ(forest.wood->compute_dates(), 3);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "ERREUR dans compute_date(): nombre de variables trop grand :3>= 3\n");
}

TEST(CriticalPaths, DownCountsTheLongestChainOfReaders) {
  // Free x; a = x, b = a, c = x.
  Forest forest{"x", "a", "b", "c"};
  forest.define("a", forest.var("x"));
  forest.define("b", forest.var("a"));
  forest.define("c", forest.var("x"));
  // With every weight at its default, each reader adds 1: x to a to b gives 2, and c's branch from
  // x gives only 1.
  EXPECT_EQ(forest.wood->down_critical_path(0, 0, 0), 2);
  EXPECT_EQ(forest.wood->down_critical_path(1, 0, 0), 1);
  EXPECT_EQ(forest.wood->down_critical_path(2, 0, 0), 0);
  EXPECT_EQ(forest.wood->down_critical_path(2, 0, 7), 7);
  forest.equation("b")->weight = 5;
  // With b weighing 5, the chain below x is a (1) plus b (5), plus the 1 passed in, giving 7.
  EXPECT_EQ(forest.wood->down_critical_path(0, 0, 1), 7);
}

TEST(CriticalPaths, UpCountsTheHeaviestChainOfReadEquations) {
  Forest forest{"x", "a", "b", "c"};
  forest.define("a", forest.var("x"));
  forest.define("b", forest.var("a"));
  forest.define("c", forest.And(forest.var("b"), forest.var("x")));
  // Walking up from c counts c, b and a, one each, to 3; a free variable adds nothing, so from x
  // only the 4 passed in comes back.
  EXPECT_EQ(forest.wood->up_critical_path(3, 0, 0), 3);
  EXPECT_EQ(forest.wood->up_critical_path(0, 0, 4), 4);
  forest.equation("a")->weight = 10;
  // The chain c, b, a now weighs 1 + 1 + 10 = 12.
  EXPECT_EQ(forest.wood->up_critical_path(3, 0, 0), 12);
}

TEST(CriticalPaths, WeighReconvergentPathsAndNegativeWeights) {
  // Free x; p = x, q = x, r = p & q, s = r | p; q weighs -4 and r 3.
  Forest forest{"x", "p", "q", "r", "s"};
  forest.define("p", forest.var("x"));
  forest.define("q", forest.var("x"))->weight = -4;
  forest.define("r", forest.And(forest.var("p"), forest.var("q")))->weight = 3;
  forest.define("s", forest.Or(forest.var("r"), forest.var("p")));
  // Through p, r, s the weights add up to 1 + 3 + 1 = 5; the path through q gives -4 + 3 + 1 = 0,
  // and the larger sum wins.
  EXPECT_EQ(forest.wood->down_critical_path(0, 0, 0), 5);  // p r s
  // The walk down from q adds only its readers, r and s, so q's own -4 is left out.
  EXPECT_EQ(forest.wood->down_critical_path(2, 0, 0), 4);  // r s, below q
  EXPECT_EQ(forest.wood->up_critical_path(4, 0, 0), 5);    // s r p
  EXPECT_EQ(forest.wood->up_critical_path(2, 0, 0), -4);
  forest.equation("s")->weight = -10;
  // After the change, the heaviest chain up from s is -10 + 3 + 1 = -6.
  EXPECT_EQ(forest.wood->up_critical_path(4, 0, 0), -6);
}

TEST(CriticalPaths, StartingNearTheDepthBoundStopsTheWalks) {
  // Free x; a = x, b = a: three variables, so depth 3 is the bound.
  Forest forest{"x", "a", "b"};
  forest.define("a", forest.var("x"));
  Bddexpression* b = forest.define("b", forest.var("a"));
  testing::internal::CaptureStderr();
  // A walk started at depth 3 is cut off at once and warns; one started at depth 2 goes on to a,
  // counts it, and is then cut off with the same warning.
  EXPECT_EQ(forest.wood->down_critical_path(0, 3, 0), 0);
  EXPECT_EQ(forest.wood->down_critical_path(0, 2, 0), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING in Bddexpressionwood::down_critical_path():\n"
            "   possible infinite recursion due to a signals cycle\n"
            "WARNING in Bddexpressionwood::down_critical_path():\n"
            "   possible infinite recursion due to a signals cycle\n");
  EXPECT_EQ(forest.wood->up_critical_path(2, 1, 0), 2);
  EXPECT_EQ(b->bdd_exp, forest.var("a"));
  // At the bound the upward walk substitutes the equation it stands on.
  EXPECT_EQ(forest.wood->up_critical_path(1, 3, 0), 1);
  // After the substitution b reads x directly, and a is left with no reader.
  EXPECT_EQ(b->bdd_exp, forest.var("x"));
  EXPECT_TRUE(forest.users_of("a").empty());
}

TEST(CriticalPaths, DownWarnsAboutACycle) {
  CycleForest forest;
  testing::internal::CaptureStderr();
  // The cycle cuts the walk off at the depth bound, and the 2 counted so far comes back together
  // with the warning.
  EXPECT_EQ(forest.wood->down_critical_path(0, 0, 0), 2);
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(
      warnings.find("WARNING in Bddexpressionwood::down_critical_path():\n"
                    "   possible infinite recursion due to a signals cycle\n"),
      std::string::npos);
}

}  // namespace
