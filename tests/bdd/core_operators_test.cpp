// Boolean operators: terminal cases, canonicity, the ids spent by the
// derived connectives, if-then-else, substitution, the constant tests and
// the assertions of the two recursions.
#include <gtest/gtest.h>

#include <functional>

#include "bdd/vorbel_internal.h"
#include "engine_assertions.h"

namespace {

// Each test gets a fresh manager with x, y and z at indexes 0, 1, 2 and ids 2, 3, 4, so new nodes
// start at id 5.
class CoreOperators : public testing::Test {
protected:
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  bdd z = m.New_var_last("z");
};

TEST_F(CoreOperators, TerminalCasesOfAndOr) {
  // The list includes both constants, so the identities are also checked with one and zero as
  // operands.
  const bdd functions[] = {x,
                           m.Bdd_not(y),
                           m.Bdd_and(x, z),
                           m.Bdd_not(m.Bdd_or(y, m.Bdd_not(z))),
                           m.Bdd_one(),
                           m.Bdd_zero()};
  for (const bdd& f : functions) {
    const bdd not_f = m.Bdd_not(f);
    EXPECT_EQ(m.Bdd_and(f, not_f), m.Bdd_zero());
    EXPECT_EQ(m.Bdd_and(not_f, f), m.Bdd_zero());
    EXPECT_EQ(m.Bdd_and(f, m.Bdd_zero()), m.Bdd_zero());
    EXPECT_EQ(m.Bdd_and(m.Bdd_zero(), f), m.Bdd_zero());
    EXPECT_EQ(m.Bdd_or(f, not_f), m.Bdd_one());
    EXPECT_EQ(m.Bdd_or(f, m.Bdd_one()), m.Bdd_one());
    EXPECT_EQ(m.Bdd_or(m.Bdd_one(), f), m.Bdd_one());
    EXPECT_EQ(m.Bdd_and(f, m.Bdd_one()), f);
    EXPECT_EQ(m.Bdd_and(m.Bdd_one(), f), f);
    EXPECT_EQ(m.Bdd_or(f, m.Bdd_zero()), f);
    EXPECT_EQ(m.Bdd_or(m.Bdd_zero(), f), f);
    EXPECT_EQ(m.Bdd_and(f, f), f);
    EXPECT_EQ(m.Bdd_or(f, f), f);
  }
}

TEST_F(CoreOperators, NegationCreatesNothing) {
  // Negation flips the handle's link on the same node and creates nothing.
  const int32_t before = bdd_state(m).next_node_id;
  bdd not_x = m.Bdd_not(x);
  EXPECT_EQ(not_x.node(), x.node());
  EXPECT_EQ(not_x.link_type(), -1);
  EXPECT_EQ(m.Bdd_not(not_x), x);
  EXPECT_EQ(bdd_state(m).next_node_id, before);
}

TEST_F(CoreOperators, Canonicity) {
  bdd x_and_y = m.Bdd_and(x, y);
  EXPECT_EQ(x_and_y.node()->var_id, 0);
  // The ids spent after x&y; the commuted and De Morgan forms below must add none.
  const int32_t spent = bdd_state(m).next_node_id;
  EXPECT_EQ(m.Bdd_and(y, x), x_and_y);
  bdd nand = m.Bdd_or(m.Bdd_not(x), m.Bdd_not(y));
  EXPECT_EQ(nand, m.Bdd_not(x_and_y));
  // !x | !y is returned as x&y's node under link -1.
  EXPECT_EQ(nand.node(), x_and_y.node());
  EXPECT_EQ(nand.link_type(), -1);
  EXPECT_EQ(bdd_state(m).next_node_id, spent);
}

// The derived connectives compute their parts in a fixed order, which fixes
// the ids of the nodes they create.
TEST_F(CoreOperators, XorSpendsIdsInItsOrder) {
  bdd f = m.Bdd_xor(x, y);
  // Three new nodes, ids 5 to 7, the last being the or of the two products.
  EXPECT_EQ(bdd_state(m).next_node_id, 8);
  EXPECT_EQ(f.link_type(), -1);
  EXPECT_EQ(f.node()->id, 7);
  EXPECT_EQ(f.node()->then_node, y.node());
  EXPECT_EQ(f.node()->else_node, y.node());
  EXPECT_EQ(f.node()->else_link, -1);
  // x & !y (stored as the negation of !x | y) was asked first, then !x & y.
  const bdd_node* x_and_not_y = bdd_state(m).unique_table.at({0, 3, 1, 1});
  const bdd_node* not_x_and_y = bdd_state(m).unique_table.at({0, 1, 3, -1});
  EXPECT_EQ(x_and_not_y->id, 5);
  EXPECT_EQ(not_x_and_y->id, 6);
}

TEST_F(CoreOperators, IteSpendsIdsInItsOrder) {
  // (x & y) | (!x & z): x&y is node 5, !x&z node 6, the result node 7.
  bdd f = m.Bdd_ite(x, y, z);
  // Asking for the two products again returns the existing nodes, which is why next_node_id is
  // still 8 afterwards.
  EXPECT_EQ(m.Bdd_and(x, y).node()->id, 5);
  EXPECT_EQ(m.Bdd_and(m.Bdd_not(x), z).node()->id, 6);
  EXPECT_EQ(f.node()->id, 7);
  // The result is x ? y : z, a plain node whose children are both variables.
  EXPECT_EQ(f.link_type(), 1);
  EXPECT_EQ(f.node()->then_node, y.node());
  EXPECT_EQ(f.node()->else_node, z.node());
  EXPECT_EQ(bdd_state(m).next_node_id, 8);
}

TEST_F(CoreOperators, DerivedConnectives) {
  const bdd f = m.Bdd_or(m.Bdd_and(x, y), z);
  const bdd zero = m.Bdd_zero();
  const bdd one = m.Bdd_one();
  EXPECT_EQ(m.Bdd_xor(f, f), zero);
  EXPECT_EQ(m.Bdd_xnor(f, f), one);
  EXPECT_EQ(m.Bdd_eq(f, f), one);
  EXPECT_EQ(m.Bdd_eq(x, y), m.Bdd_xnor(x, y));
  EXPECT_EQ(m.Bdd_xnor(x, y), m.Bdd_not(m.Bdd_xor(x, y)));
  EXPECT_EQ(m.Bdd_xor(x, zero), x);
  EXPECT_EQ(m.Bdd_xor(x, one), m.Bdd_not(x));

  struct Case {
    const char* what;
    std::function<int()> test;
    int expected;
  };
  // The int-returning tests run through lambdas, so each is reported under its own label.
  const Case cases[] = {
      {"equiv(f, f)", [&] { return m.Bdd_equiv(f, f); }, 1},
      {"equiv(x, y)", [&] { return m.Bdd_equiv(x, y); }, 0},
      {"equiv(f, !!f)", [&] { return m.Bdd_equiv(f, m.Bdd_not(m.Bdd_not(f))); },
       1},
      {"imply(0, g)", [&] { return m.Bdd_imply(zero, f); }, 1},
      {"imply(g, 1)", [&] { return m.Bdd_imply(f, one); }, 1},
      {"imply(x & y, f)", [&] { return m.Bdd_imply(m.Bdd_and(x, y), f); }, 1},
      {"imply(f, x & y)", [&] { return m.Bdd_imply(f, m.Bdd_and(x, y)); }, 0},
      {"excl(x, !x)", [&] { return m.Bdds_excl(x, m.Bdd_not(x)); }, 1},
      {"excl(x, y)", [&] { return m.Bdds_excl(x, y); }, 0},
      {"excl(f, !z & !x)",
       [&] { return m.Bdds_excl(f, m.Bdd_and(m.Bdd_not(z), m.Bdd_not(x))); },
       1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(), c.expected) << c.what;
}

TEST_F(CoreOperators, IfThenElse) {
  EXPECT_EQ(m.Bdd_ite(x, m.Bdd_one(), m.Bdd_zero()), x);
  EXPECT_EQ(m.Bdd_ite(x, m.Bdd_zero(), m.Bdd_one()), m.Bdd_not(x));
  EXPECT_EQ(m.Bdd_ite(m.Bdd_one(), y, z), y);
  EXPECT_EQ(m.Bdd_ite(m.Bdd_zero(), y, z), z);
  EXPECT_EQ(m.Bdd_ite(z, x, x), x);
  // The integer form takes a sign and an index for the condition: (1, 1) is y and (-1, 1) is !y.
  // Index -1 is the terminal, so the condition is one or zero.
  EXPECT_EQ(m.Bdd_ite(1, 1, x, z), m.Bdd_ite(y, x, z));
  EXPECT_EQ(m.Bdd_ite(-1, 1, x, z), m.Bdd_ite(m.Bdd_not(y), x, z));
  EXPECT_EQ(m.Bdd_ite(1, -1, x, z), x);
  EXPECT_EQ(m.Bdd_ite(-1, -1, x, z), z);
}

TEST_F(CoreOperators, Compose) {
  // Bdd_compose(f, v, g) replaces variable v by g in f, so (x&y) with y := z gives x&z.
  EXPECT_EQ(m.Bdd_compose(m.Bdd_and(x, y), y, z), m.Bdd_and(x, z));
  // Substituting above the variables of g, and by a function of x itself.
  EXPECT_EQ(m.Bdd_compose(m.Bdd_or(x, z), x, m.Bdd_and(y, z)), z);
  // Replacing y by x in x ^ y gives x ^ x, which is zero; replacing it by !x gives one.
  EXPECT_EQ(m.Bdd_compose(m.Bdd_xor(x, y), y, x), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_compose(m.Bdd_xor(x, y), y, m.Bdd_not(x)), m.Bdd_one());
  EXPECT_EQ(m.Bdd_compose(m.Bdd_not(z), z, m.Bdd_one()), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_compose(x, y, z), x);
  EXPECT_EQ(m.Bdd_compose(m.Bdd_zero(), y, z), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_compose_loc(m.Bdd_and(x, y), y, z), m.Bdd_and(x, z));
}

TEST_F(CoreOperators, ComposeNeedsAPositiveLiteral) {
  const std::string warning =
      "Warning in vorbel_manager::Bdd_compose(): second parametre is not a "
      "variable!\n";
  // A negated variable, a product and both constants are all refused.
  const bdd not_variables[] = {m.Bdd_not(y), m.Bdd_and(x, y), m.Bdd_one(),
                               m.Bdd_zero()};
  for (const bdd& v : not_variables) {
    testing::internal::CaptureStderr();
    bdd result = m.Bdd_compose(m.Bdd_or(x, y), v, z);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), warning);
    // Each refused substitution prints the warning and yields zero.
    EXPECT_EQ(result, m.Bdd_zero());
  }
}

TEST_F(CoreOperators, ConstantTests) {
  struct Case {
    const char* what;
    bdd f;
    // Expected results of the three constant tests, then of Bdd_is_tautology with 0 and with 5 as
    // its second argument.
    int tautology, zero, one, as_zero, as_five;
  };
  const Case cases[] = {
      {"one", m.Bdd_one(), 1, 0, 1, 0, 1},
      {"zero", m.Bdd_zero(), 1, 1, 0, 1, 0},
      {"x", x, 0, 0, 0, 0, 0},
      {"not x", m.Bdd_not(x), 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.Bdd_is_tautology(c.f), c.tautology) << c.what;
    EXPECT_EQ(m.Bdd_is_zero_tautologic(c.f), c.zero) << c.what;
    EXPECT_EQ(m.Bdd_is_one_tautologic(c.f), c.one) << c.what;
    // With a second argument, the test holds only for the constant asked for: 0 matches zero and 5
    // matches one.
    EXPECT_EQ(m.Bdd_is_tautology(c.f, 0), c.as_zero) << c.what;
    EXPECT_EQ(m.Bdd_is_tautology(c.f, 5), c.as_five) << c.what;
  }
}

using CoreOperatorsDeathTest = CoreOperators;

TEST_F(CoreOperatorsDeathTest, NullOperandsAndAbnormalIndexes) {
  SKIP_WITHOUT_ASSERTIONS();
  const std::string null_operand =
      failed_assertion("x != nullptr && y != nullptr");
  int out = 0;
  // The node-level forms take a link and a node for each operand and write the result link to out.
  // A null node trips the same assertion as an empty handle.
  EXPECT_DEATH(m.Bdd_and(1, nullptr, 1, x.node(), out), null_operand);
  EXPECT_DEATH(m.Bdd_and(bdd(), x), null_operand);
  EXPECT_DEATH(m.Bdd_or(1, x.node(), 1, nullptr, out), null_operand);
  EXPECT_DEATH(m.Bdd_or(x, bdd()), null_operand);
  // Index 3 is past the three variables, and -2 is below the terminal's -1.
  EXPECT_DEATH(m.Bdd_ite(1, 3, x, y), failed_assertion("index < var_count"));
  EXPECT_DEATH(m.Bdd_ite(1, -2, x, y), failed_assertion("index >= 0"));
}

// A corrupted order map makes a recursion build a node above both operands.
TEST_F(CoreOperatorsDeathTest, ResultAboveBothOperands) {
  SKIP_WITHOUT_ASSERTIONS();
  const std::function<bdd()> operations[] = {[&] { return m.Bdd_and(y, z); },
                                             [&] { return m.Bdd_or(y, z); }};
  for (const auto& operation : operations) {
    // Corrupting the map inside the death statement confines the change to the process the death
    // test runs. The dots in the pattern match the parentheses of the asserted expression.
    EXPECT_DEATH(
        {
          bdd_state(m).id_of_index[1] = 0;
          operation();
        },
        failed_assertion("std::min.ix, iy."));
  }
}

}  // namespace
