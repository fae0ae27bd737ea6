// Supports, dependence, the cube test, satisfying paths and literal arrays.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bdd/vorbel_internal.h"
#include "engine_assertions.h"
#include "truth_tables.h"

namespace {

// Fixture whose four variables are created in the order x, y, z, w, so they have ids and indexes 0
// to 3.
class QueriesTest : public ::testing::Test {
protected:
  QueriesTest()
      : x(m.New_var_last("x")),
        y(m.New_var_last("y")),
        z(m.New_var_last("z")),
        w(m.New_var_last("w")) {}

  bdd f(const char* text) { return sum(m, text); }

  vorbel_manager m;
  bdd x, y, z, w;
};

// Only the top variable of the second operand is looked up, so !y counts as y. With the constant 1
// as the second operand, the result is 0.
TEST_F(QueriesTest, DependsOnReadsTheTopVariableOfTheSecondOperand) {
  EXPECT_EQ(m.Bdd_depends_on(f("x y"), y), 1);
  EXPECT_EQ(m.Bdd_depends_on(f("x y"), m.Bdd_not(y)), 1);
  EXPECT_EQ(m.Bdd_depends_on(x, y), 0);
  EXPECT_EQ(m.Bdd_depends_on(m.Bdd_one(), m.Bdd_zero()), 1);
  EXPECT_EQ(m.Bdd_depends_on(x, m.Bdd_one()), 0);
  EXPECT_EQ(m.Bdd_depends_on(f("x y + !x z"), z), 1);
}

// A handle from another manager gives 0 and one error line on stderr, without stopping the run.
TEST_F(QueriesTest, DependsOnRejectsANodeOfAnotherManager) {
  vorbel_manager other;
  bdd foreign = other.New_var_last("x");
  testing::internal::CaptureStderr();
  EXPECT_EQ(m.Bdd_depends_on(x, foreign), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error in vorbel_manager::Bdd_node_depends_on():  bad Bdd manager "
            "or bdd(s) not initialized!\n");
}

// Supports come back as ordered sets of ids or indexes; for example, !w + y reads indexes 1 and 3.
TEST_F(QueriesTest, SupportSetsAreOrderedIdsAndIndexes) {
  EXPECT_TRUE(m.set_of_id_depend_on(m.Bdd_zero()).empty());
  EXPECT_EQ(m.set_of_id_depend_on(f("z + x y")), (std::set<long>{0, 1, 2}));
  EXPECT_EQ(m.set_of_index_depend_on(f("!w + y")), (std::set<long>{1, 3}));
}

TEST_F(QueriesTest, SupportOfAForeignHandleIsEmptyWithAWarning) {
  vorbel_manager other;
  bdd foreign = other.New_var_last("x");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(m.set_of_index_depend_on(foreign).empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: call  vorbel_manager::set_of_index_depend_on() with a "
            "bad manager\n");
}

// The array is prefilled with 7, so any entry left unwritten would show. Each variable's entry
// becomes 1 if the function reads it and 0 otherwise.
TEST_F(QueriesTest, PresentVariablesClearsTheWholeArrayFirst) {
  std::vector<int> presence(4, 7);
  m.Present_variables(f("!y w"), presence.data());
  EXPECT_EQ(presence, (std::vector<int>{0, 1, 0, 1}));
}

// Returns 1 only when both functions read at least one common variable; a constant shares none.
TEST_F(QueriesTest, CommonVariables) {
  EXPECT_EQ(m.exists_common_variables(f("x y"), f("!y + z")), 1);
  EXPECT_EQ(m.exists_common_variables(x, m.Bdd_one()), 0);
  EXPECT_EQ(m.exists_common_variables(f("x y"), f("z + !w")), 0);
}

// The constant 0 is no conjunction of literals: no cube, unlike the
// constant 1, the empty conjunction.
TEST_F(QueriesTest, CubeTest) {
  struct Case {
    bdd function;
    int expected;
  };
  const Case cases[] = {
      {m.Bdd_one(), 1},  {m.Bdd_zero(), 0},    {x, 1},
      {m.Bdd_not(x), 1}, {f("x !y z"), 1},     {f("!x !w"), 1},
      {f("x + y"), 0},   {m.Bdd_xor(x, y), 0}, {f("!x !y + z"), 0},
  };
  // On failure, prints the function as a method 0 sum for reference.
  for (const Case& c : cases)
    EXPECT_EQ(m.Bdd_is_cube(c.function), c.expected)
        << m.Print_sop_to_String_pref_suff(" + ", " ", "!", "", c.function, "",
                                           "", 0);
}

// At each variable the then side is tried first. In !x !y + !x y w, the search goes down x's else
// side and then y's then side, which gives !x y w.
TEST_F(QueriesTest, SatisfyTakesTheThenSideFirst) {
  EXPECT_EQ(m.Bdd_satisfy(f("x + y")), x);
  EXPECT_EQ(m.Bdd_satisfy(f("!x y")), f("!x y"));
  EXPECT_EQ(m.Bdd_satisfy(f("x + !x y z")), x);
  EXPECT_EQ(m.Bdd_satisfy(f("!x !y + !x y w")), f("!x y w"));
  EXPECT_EQ(m.Bdd_satisfy(m.Bdd_one()), m.Bdd_one());
}

TEST_F(QueriesTest, SatisfyOfZeroIsZero) {
  EXPECT_EQ(m.Bdd_satisfy(m.Bdd_zero()), m.Bdd_zero());
}

// Along the path x = 0, y = 1, only x and y are written; z and w keep their prefilled 2. The call
// returns 1 when a path is found, and 0 for the one node with link -1.
TEST_F(QueriesTest, OneSatWritesOnlyThePathFound) {
  std::vector<int> literals(4, 2);
  bdd g = f("!x y + !x !y z");
  EXPECT_EQ(m.Bdd_OneSat(g.node(), g.link_type(), literals.data()), 1);
  EXPECT_EQ(literals, (std::vector<int>{0, 1, 2, 2}));
  EXPECT_EQ(m.Bdd_OneSat(bdd_state(m).one_node, -1, literals.data()), 0);
}

// The encoding is 1 for a positive literal, 0 for a negative one and 2 for a free variable. The
// prefill of 5 shows that every entry is written, and zero gives all 2s.
TEST_F(QueriesTest, LiteralArraysOfCubes) {
  std::vector<int> literals(4, 5);
  m.Bdd_to_literals(f("x !z"), literals.data());
  EXPECT_EQ(literals, (std::vector<int>{1, 2, 0, 2}));
  m.Bdd_to_literals(m.Bdd_not(w), literals.data());
  EXPECT_EQ(literals, (std::vector<int>{2, 2, 2, 0}));
  m.Bdd_to_literals(m.Bdd_zero(), literals.data());
  EXPECT_EQ(literals, (std::vector<int>{2, 2, 2, 2}));
}

// An all-free array builds the constant 1, and every cube survives the trip to an array and back.
TEST_F(QueriesTest, LiteralArraysGoBackToTheSameCube) {
  std::vector<int> free(4, 2);
  EXPECT_EQ(m.Literals_to_bdd(free.data()), m.Bdd_one());
  for (const char* text : {"x", "!y", "x !y z w", "!x !y !z !w", "y !w"}) {
    bdd cube = f(text);
    std::vector<int> literals(4);
    m.Bdd_to_literals(cube, literals.data());
    EXPECT_EQ(m.Literals_to_bdd(literals.data()), cube) << text;
  }
}

// A null node leaves every entry free and prints a warning instead of failing.
TEST_F(QueriesTest, LiteralsOfANullNodeAreAllFreeWithAWarning) {
  std::vector<int> literals(4, 1);
  testing::internal::CaptureStderr();
  m.Bdd_node_to_literals(1, nullptr, literals.data());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: vorbel_manager::Bdd_node_to_literals() call with a NULL "
            "bdd node !\n");
  EXPECT_EQ(literals, (std::vector<int>{2, 2, 2, 2}));
}

using QueriesDeathTest = QueriesTest;

TEST_F(QueriesDeathTest, OneSatOfANullNode) {
  SKIP_WITHOUT_ASSERTIONS();
  std::vector<int> literals(4, 2);
  EXPECT_DEATH(m.Bdd_OneSat(nullptr, 1, literals.data()),
               failed_assertion("node != nullptr"));
}

// Bdd_to_literals asserts that the link is not 1 when given the constant 1, so the call dies in
// builds that keep assertions.
TEST_F(QueriesDeathTest, TheConstantOneHasNoLiteralArray) {
  SKIP_WITHOUT_ASSERTIONS();
  std::vector<int> literals(4);
  EXPECT_DEATH(m.Bdd_to_literals(m.Bdd_one(), literals.data()),
               failed_assertion("link != 1"));
}

}  // namespace
