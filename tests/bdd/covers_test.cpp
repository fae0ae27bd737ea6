// Sums of products of every method, single implicants, prime and essential
// implicants: the products and their order are what printers show.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "bdd/vorbel.h"
#include "engine_assertions.h"
#include "truth_tables.h"

namespace {

// Fixture whose four variables are created in the order x, y, z, w, so they have indexes 0 to 3;
// function_of_table relies on this when it reads variables by index.
class CoversTest : public ::testing::Test {
protected:
  CoversTest()
      : x(m.New_var_last("x")),
        y(m.New_var_last("y")),
        z(m.New_var_last("z")),
        w(m.New_var_last("w")) {}

  bdd f(const char* text) { return sum(m, text); }

  std::list<bdd> products(std::initializer_list<const char*> texts) {
    std::list<bdd> result;
    for (const char* text : texts) result.push_back(f(text));
    return result;
  }

  // Seeding the list with x and y makes every whole-list expectation fail if Bdd_sop appended to
  // its argument instead of replacing it.
  std::list<bdd> cover(const bdd& function, int method) {
    std::list<bdd> result = {x, y};  // every method starts from an empty list
    m.Bdd_sop(function, result, method);
    return result;
  }

  vorbel_manager m;
  bdd x, y, z, w;
};

// The two methods differ only on zero: method 1 returns the list holding the constant 0, while
// method 0 returns an empty list.
TEST_F(CoversTest, ConstantsAsCovers) {
  EXPECT_EQ(cover(m.Bdd_one(), 1), std::list<bdd>{m.Bdd_one()});
  EXPECT_EQ(cover(m.Bdd_zero(), 1), std::list<bdd>{m.Bdd_zero()});
  EXPECT_EQ(cover(m.Bdd_one(), 0), std::list<bdd>{m.Bdd_one()});
  EXPECT_TRUE(cover(m.Bdd_zero(), 0).empty());
}

// Method 0 lists one product per path to 1, taking the then side before the else side at each
// variable. For example, x !y + !x y + z w gives x y z w, then x !y, then !x y, then !x !y z w.
TEST_F(CoversTest, MethodZeroGivesDisjointPathsInOrder) {
  EXPECT_EQ(cover(f("x + y"), 0), products({"x", "!x y"}));
  EXPECT_EQ(cover(f("x !y + !x y + z w"), 0),
            products({"x y z w", "x !y", "!x y", "!x !y z w"}));
}

// Method 1 gives covers of prime, non-redundant products. In x + !x y z the literal !x is dropped,
// leaving y z. In x y + !x z + y z the consensus y z is redundant, so it is left out.
TEST_F(CoversTest, MethodOneExamples) {
  struct Case {
    const char* function;
    std::list<bdd> expected;
  };
  const Case cases[] = {
      {"x + y", products({"x", "y"})},
      {"x y", products({"x y"})},
      {"x + !x y z", products({"x", "y z"})},
      {"x !y + !x y", products({"x !y", "!x y"})},
      {"x y + !x z", products({"x y", "!x z"})},
      {"x y + !x z + y z", products({"x y", "!x z"})},
      // Enlarged in index order, x y, !y z, y !z, !x !y; none is redundant.
      {"!x !y + y !z + x z", products({"x y", "!y z", "y !z", "!x !y"})},
  };
  // Streaming the function text names the failing case in the test output.
  for (const Case& c : cases)
    EXPECT_EQ(cover(f(c.function), 1), c.expected) << c.function;
}

// Method numbers that are not handled, here 7 and -1, give exactly the method 0 list.
TEST_F(CoversTest, UnknownMethodsBehaveAsMethodZero) {
  bdd g = f("x y + !x z + w");
  EXPECT_EQ(cover(g, 7), cover(g, 0));
  EXPECT_EQ(cover(g, -1), cover(g, 0));
}

// Method 2 must give the same list, in the same order, as a direct Bdd_sop_2 call.
TEST_F(CoversTest, MethodTwoTakesEssentialPrimesFirst) {
  EXPECT_EQ(cover(f("x y + !x z"), 2), products({"x y", "!x z"}));
  std::list<bdd> from_2;
  m.Bdd_sop_2(f("x y + !x z + w"), from_2);
  EXPECT_EQ(cover(f("x y + !x z + w"), 2), from_2);
}

// x !y + y !z + z !x has six primes, and every point of the function lies in two of them, so none
// is essential. Method 2 must still return products whose OR is the whole function.
TEST_F(CoversTest, MethodTwoCoversACyclicFunctionWithoutEssentials) {
  bdd cyclic = f("x !y + y !z + z !x");
  std::list<bdd> essentials, others;
  m.Bdd_essential_implicants(cyclic, essentials, others);
  EXPECT_TRUE(essentials.empty());
  EXPECT_EQ(others.size(), 6u);
  bdd covered = m.Bdd_zero();
  for (const bdd& p : cover(cyclic, 2)) covered = m.Bdd_or(covered, p);
  EXPECT_EQ(covered, cyclic);
}

// Bit k of a table is the value at k = x + 2y + 4z + 8w.
bdd function_of_table(vorbel_manager& m, unsigned table) {
  // Builds the function whose value at point k is bit k of the table, as an OR of one minterm per
  // set bit. For example, k = 5 means x = 1, y = 0, z = 1, w = 0, which gives the minterm x !y z
  // !w.
  bdd result = m.Bdd_zero();
  for (int k = 0; k < 16; ++k) {
    if (!(table >> k & 1)) continue;
    bdd minterm = m.Bdd_one();
    for (int i = 0; i < 4; ++i) {
      // Index i is x, y, z, w for i = 0 to 3, matching the bit weights 1, 2, 4 and 8.
      bdd v = m.Bdd_var_by_index(i);
      minterm = m.Bdd_and(minterm, (k >> i & 1) ? v : m.Bdd_not(v));
    }
    result = m.Bdd_or(result, minterm);
  }
  return result;
}

// For this table, method 3 returns these four products in this exact order.
TEST_F(CoversTest, MethodThreeHasAFixedCoverFor3FFE) {
  EXPECT_EQ(cover(function_of_table(m, 0x3FFE), 3),
            products({"x !y", "!y w", "z !w", "y !z"}));
}

// For each listed table, method 3 must return between four and six products. Each product must be
// a cube, and together they must OR back to the function.
TEST_F(CoversTest, MethodThreeFixedCoversAreCoversOfTheirFunctions) {
  const unsigned tables[] = {
      0xF7BC, 0xBFD2, 0xDFF2, 0xF77E, 0xFD7A, 0xDFB6, 0xBDF6, 0x7EFC, 0xBCF6,
      0xB7BE, 0xD7F6, 0xF7EE, 0x9BFA, 0xF96E, 0xF7BE, 0xBFF6, 0xDFFE, 0xBFDE,
      0xBCDE, 0x3FFE, 0xF7AE, 0xDFBE, 0xC77E, 0xDFE6, 0xE57E, 0xBEDE};
  for (unsigned table : tables) {
    bdd function = function_of_table(m, table);
    std::list<bdd> fixed = cover(function, 3);
    // std::hex prints the failing table in the same base as the list.
    EXPECT_GE(fixed.size(), 4u) << std::hex << table;
    EXPECT_LE(fixed.size(), 6u) << std::hex << table;
    bdd covered = m.Bdd_zero();
    for (const bdd& p : fixed) {
      EXPECT_EQ(m.Bdd_is_cube(p), 1);
      covered = m.Bdd_or(covered, p);
    }
    EXPECT_EQ(covered, function) << std::hex << table;
  }
}

// A function that is not one of the listed tables gets the method 2 cover from method 3.
TEST_F(CoversTest, MethodThreeFallsBackOnMethodTwo) {
  bdd g = f("x y");
  EXPECT_EQ(cover(g, 3), cover(g, 2));
}

// A separate manager with only two variables, a and b, shows that method 3 returns the method 2
// list there, which for a + b is a then b.
TEST_F(CoversTest, MethodThreeWithFewerThanFourVariablesIsMethodTwo) {
  vorbel_manager small;
  bdd a = small.New_var_last("a");
  bdd b = small.New_var_last("b");
  bdd g = small.Bdd_or(a, b);
  std::list<bdd> fixed, from_2;
  small.Bdd_sop(g, fixed, 3);
  small.Bdd_sop(g, from_2, 2);
  EXPECT_EQ(fixed, from_2);
  EXPECT_EQ(fixed, (std::list<bdd>{a, b}));
}

// Bdd_one_implicant returns a single product that implies the function; constants and single
// products come back unchanged.
TEST_F(CoversTest, OneImplicant) {
  struct Case {
    bdd function;
    bdd expected;
  };
  const Case cases[] = {
      {m.Bdd_zero(), m.Bdd_zero()},
      {m.Bdd_one(), m.Bdd_one()},
      {y, y},
      {m.Bdd_not(y), m.Bdd_not(y)},
      {f("x + y"), x},
      {f("!x y"), f("!x y")},
      {f("x y + !x"), m.Bdd_not(x)},
      {f("x y + !x z"), f("x y")},         // equal supports: the then side
      {f("x y + x z + !x w"), f("!x w")},  // the else side reads fewer
      {f("x y z + !x !w"), f("!x !w")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m.Bdd_one_implicant(c.function), c.expected);
}

// The lists are seeded with w, so leftovers would show. The consensus y z is a prime but not an
// essential one, so it lands in the second list.
TEST_F(CoversTest, PrimeAndEssentialImplicants) {
  bdd g = f("x y + !x z");
  std::list<bdd> primes = {w};
  m.Bdd_prime_implicants(g, primes);
  EXPECT_EQ(primes, products({"x y", "!x z", "y z"}));

  std::list<bdd> essentials = {w}, others = {w};
  m.Bdd_essential_implicants(g, essentials, others);
  EXPECT_EQ(essentials, products({"x y", "!x z"}));
  EXPECT_EQ(others, products({"y z"}));
}

// The same list is reused: the second call must replace {0} with {1}, not add to it.
TEST_F(CoversTest, PrimeImplicantsOfConstants) {
  std::list<bdd> primes;
  m.Bdd_prime_implicants(m.Bdd_zero(), primes);
  EXPECT_EQ(primes, std::list<bdd>{m.Bdd_zero()});
  m.Bdd_prime_implicants(m.Bdd_one(), primes);
  EXPECT_EQ(primes, std::list<bdd>{m.Bdd_one()});
}

// The tree splits on the top variable x. Its then, else and consensus subtrees cover x y, !x z and
// y z, labelled by their own top variables y, z and y. A leaf is labelled with the constant 1 and
// has no children.
TEST_F(CoversTest, ImplicantTreeSplitsIntoThenElseAndConsensus) {
  Tdd tree(&m, f("x y + !x z"));
  EXPECT_EQ(tree.label, x);
  EXPECT_EQ(tree.then_tree->label, y);
  EXPECT_EQ(tree.else_tree->label, z);
  EXPECT_EQ(tree.consensus_tree->label, y);
  EXPECT_EQ(tree.then_tree->then_tree->label, m.Bdd_one());
  EXPECT_EQ(tree.then_tree->then_tree->then_tree, nullptr);
}

// Without a manager, the constructor only reports an error and leaves a default label with no
// children. Its prime implicant list then comes back empty, even though it was seeded with x.
TEST_F(CoversTest, ImplicantTreeWithoutManagerStaysEmpty) {
  testing::internal::CaptureStderr();
  Tdd tree(nullptr, x);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "in Tdd::Tdd() : error: bdd manager not yet created !\n");
  EXPECT_EQ(tree.label, bdd());
  EXPECT_EQ(tree.then_tree, nullptr);
  std::list<bdd> primes = {x};
  tree.Bdd_prime_implicants(primes);
  EXPECT_TRUE(primes.empty());
}

using CoversDeathTest = CoversTest;

// A handle of another manager, or a default bdd(), trips the own_function assertion in covers and
// in Bdd_one_implicant.
TEST_F(CoversDeathTest, CoversAndImplicantsOfForeignFunctions) {
  SKIP_WITHOUT_ASSERTIONS();
  vorbel_manager other;
  bdd foreign = other.New_var_last("x");
  std::list<bdd> result;
  const std::string foreign_function = failed_assertion("own_function");
  EXPECT_DEATH(m.Bdd_sop(foreign, result, 1), foreign_function);
  EXPECT_DEATH(m.Bdd_sop(bdd(), result, 0), foreign_function);
  EXPECT_DEATH(m.Bdd_one_implicant(other.Bdd_not(foreign)), foreign_function);
}

}  // namespace
