// Quantification of one variable, restriction by cubes and literal arrays,
// and restriction by an arbitrary condition.
#include <gtest/gtest.h>

#include <vector>

#include "bdd/vorbel_internal.h"
#include "engine_assertions.h"
#include "truth_tables.h"

namespace {

// Fixture: a fresh manager with x, y, z and w declared in that order, so x has index 0 and y has
// variable id 1, as the node check in CubeReduceLeavesNoNodeWithTwoEqualEdges relies on.
class RestrictionTest : public ::testing::Test {
protected:
  RestrictionTest()
      : x(m.New_var_last("x")),
        y(m.New_var_last("y")),
        z(m.New_var_last("z")),
        w(m.New_var_last("w")) {}

  // Builds the function of a sum-of-products text such as "x !y + z" in this fixture's manager,
  // through the sum helper.
  bdd f(const char* text) { return sum(m, text); }

  vorbel_manager m;
  bdd x, y, z, w;
};

TEST_F(RestrictionTest, ExistQuantifiesOneLiteral) {
  struct Case {
    const char* function;
    bdd variable;
    const char* expected;
  };
  // A negated literal quantifies the same variable as the plain one, so the third case gives x
  // just as the first does. In the fourth case, x y + !x z gives y for x=1 and z for x=0, and
  // their disjunction is y + z.
  const Case cases[] = {
      {"x y", y, "x"},
      {"x", y, "x"},
      {"x y", m.Bdd_not(y), "x"},
      {"x y + !x z", x, "y + z"},
      {"x !y w + !x y !w", w, "x !y + !x y"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m.Bdd_exist(f(c.function), c.variable), f(c.expected))
        << c.function;
}

// Quantification takes only a single literal: a two-literal cube or the constant one leaves the
// function unchanged.
TEST_F(RestrictionTest, ExistByAnythingButALiteralQuantifiesNothing) {
  EXPECT_EQ(m.Bdd_exist(f("x y"), f("y z")), f("x y"));
  EXPECT_EQ(m.Bdd_exist(f("x y"), m.Bdd_one()), f("x y"));
}

TEST_F(RestrictionTest, CubeReduceIsTheCofactor) {
  struct Case {
    const char* function;
    bdd cube;
    const char* expected;
  };
  // The constant cubes one and zero both leave the function unchanged. For x y + !x z by !x w, x=0
  // selects z, and w is read by neither side.
  const Case cases[] = {
      {"x y", y, "x"},
      {"x + y", m.Bdd_not(x), "y"},
      {"x y + !x z", m.Bdd_one(), "x y + !x z"},
      {"x y + !x z", m.Bdd_zero(), "x y + !x z"},
      {"x y + !x z", f("!x w"), "z"},
      {"x !y z + !x w", f("x !y"), "z"},
      // Every variable of the cube before the function's top, and one
      // between its variables that it does not read.
      {"z w", f("x !y"), "z w"},
      {"x z", y, "x z"},
      {"x z", f("y !w"), "x z"},
  };
  // The cofactor that skips the support test gives the same.
  for (const Case& c : cases) {
    EXPECT_EQ(m.Bdd_cube_reduce(f(c.function), c.cube), f(c.expected))
        << c.function;
    EXPECT_EQ(m.Bdd_cube_cofactor(f(c.function), c.cube), f(c.expected))
        << c.function;
  }
}

TEST_F(RestrictionTest, CubeReduceLeavesNoNodeWithTwoEqualEdges) {
  // With z and w set to one, the x node's then side x y z becomes y and its else side !x y w
  // becomes y. Both edges are equal, so the x node must go, and the result is y's own variable
  // node.
  bdd reduced = m.Bdd_cube_reduce(f("x y z + !x y w"), f("z w"));
  EXPECT_EQ(reduced, y);
  EXPECT_EQ(reduced.node(), bdd_state(m).var_node_by_id[1]);
}

TEST_F(RestrictionTest,
       LiteralArrayEntriesOtherThanOneAndTwoFollowTheElseEdge) {
  bdd g = f("x + y");
  // One entry for each variable. The entry for x is 5, neither one nor two, so the walk takes x's
  // else edge and x + y leaves y. The entries of 2 leave y free, as the result y shows.
  std::vector<int> literals = {5, 2, 2, 2};
  // Takes the result's link type, which is read back into the handle below along with the returned
  // node.
  int link = 1;
  bdd_node* node =
      m.Bdd_cube_reduce(g.link_type(), g.node(), literals.data(), link);
  EXPECT_EQ(bdd(&m, link, node), y);
}

TEST_F(RestrictionTest, ReduceWithoutCommonVariablesIsTheFunction) {
  // The cube's variables z and w are not read by x y, so there is nothing to restrict.
  EXPECT_EQ(m.Bdd_reduce(f("x y"), f("z + w")), f("x y"));
}

TEST_F(RestrictionTest, ReduceByACubeIsTheCubeReduce) {
  bdd g = f("x y + !x z + y w");
  // Each cube, from one literal to all four, must give the same function through the general
  // reduce as through the cube-only one.
  for (const char* cube : {"x", "!x w", "y !z", "x y z w"})
    EXPECT_EQ(m.Bdd_reduce(g, f(cube)), m.Bdd_cube_reduce(g, f(cube))) << cube;
}

// The cubes picked from x + y are x, then !x y: (y + z) and z give z.
TEST_F(RestrictionTest, ReduceByANonCubeConjoinsTheCofactorsOfItsCubes) {
  EXPECT_EQ(m.Bdd_reduce(f("x y + z"), f("x + y")), z);
}

using RestrictionDeathTest = RestrictionTest;

TEST_F(RestrictionDeathTest, CubeReduceOfANullFunctionOrByANullCube) {
  // Skipped in builds whose engine assertions are off, where there is no failed-assertion message
  // to match.
  SKIP_WITHOUT_ASSERTIONS();
  EXPECT_DEATH(m.Bdd_cube_reduce(bdd(), x), failed_assertion("x != nullptr"));
  std::vector<int> literals(4, 2);
  int link = 1;
  // The literal-array form checks its null node under the same name x as the handle form.
  EXPECT_DEATH(m.Bdd_cube_reduce(1, nullptr, literals.data(), link),
               failed_assertion("x != nullptr"));
  EXPECT_DEATH(m.Bdd_cube_reduce(f("x + y"), bdd()),
               failed_assertion("cube != nullptr"));
}

}  // namespace
