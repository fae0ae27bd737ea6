// The calls other folders walk diagrams with: the constant test, the top
// index and the two cofactors on constants, variables and negations, apart
// and in one call; the
// descent by the top variables against the cofactor by their cube; node
// requests from two handles against if-then-else; the inclusion test
// against the implication that builds nodes and against truth tables; the
// edge key.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>

#include "bdd/vorbel.h"
#include "core_truth_tables.h"

namespace {

using core_testing::declare_seeded_variables;
using core_testing::RandomFunctions;
using core_testing::Sample;

class Walking : public testing::Test {
protected:
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  bdd z = m.New_var_last("z");
  bdd one = m.Bdd_one();
  bdd zero = m.Bdd_zero();
};

// The constant zero is its own cofactor and no cube: it never answers as
// the constant one would.
TEST_F(Walking, TopIndexCofactorsAndConstantTest) {
  struct Case {
    const char* what;
    bdd f;
    bool constant;
    long top_index;
    bdd then_side;
    bdd else_side;
    int cube;
  };
  const Case cases[] = {
      {"1", one, true, -1, one, one, 1},
      {"0", zero, true, -1, zero, zero, 0},
      {"x", x, false, 0, one, zero, 1},
      {"!x", m.Bdd_not(x), false, 0, zero, one, 1},
      {"y", y, false, 1, one, zero, 1},
      {"!z", m.Bdd_not(z), false, 2, zero, one, 1},
      {"!(x y)", m.Bdd_not(m.Bdd_and(x, y)), false, 0, m.Bdd_not(y), one, 0},
      {"!x z", m.Bdd_and(m.Bdd_not(x), z), false, 0, zero, z, 1},
      {"y xor z", m.Bdd_xor(y, z), false, 1, m.Bdd_not(z), z, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.Bdd_is_constant(c.f), c.constant) << c.what;
    EXPECT_EQ(m.Bdd_top_index(c.f), c.top_index) << c.what;
    EXPECT_EQ(m.Bdd_then(c.f), c.then_side) << c.what;
    EXPECT_EQ(m.Bdd_else(c.f), c.else_side) << c.what;
    bdd then_f = x, else_f = x;  // overwritten, constants included
    EXPECT_EQ(m.Bdd_split(c.f, then_f, else_f), c.top_index) << c.what;
    EXPECT_EQ(then_f, c.then_side) << c.what;
    EXPECT_EQ(else_f, c.else_side) << c.what;
    bdd f = c.f;  // a walk that steps down in place
    EXPECT_EQ(m.Bdd_split(f, f, else_f), c.top_index) << c.what;
    EXPECT_EQ(f, c.then_side) << c.what;
    EXPECT_EQ(else_f, c.else_side) << c.what;
    EXPECT_EQ(m.Bdd_is_cube(c.f), c.cube) << c.what;
    if (c.constant) {
      EXPECT_TRUE(m.Bdd_support_ids(c.f).empty()) << c.what;
    } else {
      EXPECT_EQ(*m.Bdd_support_ids(c.f).begin(),
                m.Bdd_if_id(m.Bdd_var_by_index(c.top_index)))
          << c.what;
    }
  }
}

// A node request is if-then-else on a variable above both sides: equal
// sides reduce to themselves without a new node, and a complemented then
// side gives the node of the complement, so that f and !f share one node.
TEST(WalkingNodes, MakeNodeReducesAndNormalises) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    vorbel_manager m;
    const int variables = 2 + static_cast<int>(seed % 7);
    for (int i = 0; i < variables; ++i) m.New_var_last("v" + std::to_string(i));
    RandomFunctions random(m, variables, seed);
    const bdd top = m.Bdd_var_by_index(0);
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " round " +
                   std::to_string(round));
      const bdd f = random.next(5).f;
      const bdd high = m.Bdd_cube_reduce(f, top);
      const bdd low = m.Bdd_cube_reduce(f, m.Bdd_not(top));
      EXPECT_EQ(m.Bdd_make_node(0, high, low), f);
      EXPECT_EQ(m.Bdd_make_node(0, high, low), m.Bdd_ite(top, high, low));
      EXPECT_EQ(m.Bdd_make_node(0, m.Bdd_not(high), m.Bdd_not(low)),
                m.Bdd_not(f));

      const long nodes = m.Next_node_id();
      EXPECT_EQ(m.Bdd_make_node(0, low, low), low);
      EXPECT_EQ(m.Next_node_id(), nodes);
    }
  }
}

// Descending by values of the first variables is the cofactor by their
// cube, and builds no node.
TEST(WalkingDescent, DescentIsTheCofactorByTheTopVariables) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    vorbel_manager m;
    const int variables = declare_seeded_variables(m, seed);
    RandomFunctions random(m, variables, seed);
    for (int round = 0; round < 6; ++round) {
      const bdd f = random.next(5).f;
      std::string values;
      bdd cube = m.Bdd_one();
      for (int level = 0; level <= variables; ++level) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " values " + values);
        const bdd expected = m.Bdd_cube_reduce(f, cube);
        const long nodes = m.Next_node_id();
        EXPECT_EQ(m.Bdd_descend(f, values), expected);
        EXPECT_EQ(m.Next_node_id(), nodes);
        if (level == variables) break;
        const bool high = (seed >> (level % 5) ^ round) & 1;
        values += high ? '1' : '0';
        const bdd v = m.Bdd_var_by_index(level);
        cube = m.Bdd_and(cube, high ? v : m.Bdd_not(v));
      }
    }
  }
}

TEST_F(Walking, MakeNodeOnConstantsIsTheVariableOrItsNegation) {
  EXPECT_EQ(m.Bdd_make_node(1, one, zero), y);
  EXPECT_EQ(m.Bdd_make_node(1, zero, one), m.Bdd_not(y));
  EXPECT_EQ(m.Bdd_make_node(1, zero, zero), zero);
  EXPECT_EQ(m.Bdd_make_node(0, m.Bdd_not(z), zero), m.Bdd_and(x, m.Bdd_not(z)));
}

// Inclusion answers as the implication that builds f' + g does, as the
// truth tables do, builds no node, and answers again from the cache.
TEST(WalkingInclusion, AgreesWithImplicationAndTruthTables) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    vorbel_manager m;
    const int variables = declare_seeded_variables(m, seed);
    RandomFunctions random(m, variables, seed);
    for (int round = 0; round < 8; ++round) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " round " +
                   std::to_string(round));
      const Sample f = random.next(5);
      const Sample g = random.next(4);
      // Implied pairs are rare among random functions: f & g implies g.
      const Sample pairs[][2] = {{f, g},
                                 {g, f},
                                 {{m.Bdd_and(f.f, g.f), f.table & g.table}, g},
                                 {f, {m.Bdd_or(f.f, g.f), f.table | g.table}},
                                 {f, f},
                                 {f, {m.Bdd_not(f.f), ~f.table}}};
      for (const auto& pair : pairs) {
        const bool expected = (pair[0].table & ~pair[1].table).none();
        const long nodes = m.Next_node_id();
        EXPECT_EQ(m.Bdd_implies(pair[0].f, pair[1].f), expected);
        EXPECT_EQ(m.Next_node_id(), nodes);
        EXPECT_EQ(m.Bdd_implies(pair[0].f, pair[1].f), expected);
        EXPECT_EQ(m.Bdd_imply(pair[0].f, pair[1].f) != 0, expected);
      }
    }
  }
}

// Equal keys exactly for equal functions: a function and its complement
// share a node but not a key.
TEST_F(Walking, EdgeKeysTellFunctionsApart) {
  const bdd functions[] = {one,
                           zero,
                           x,
                           m.Bdd_not(x),
                           m.Bdd_and(x, y),
                           m.Bdd_not(m.Bdd_and(x, y)),
                           m.Bdd_or(x, z),
                           m.Bdd_xor(x, z)};
  std::set<std::uintptr_t> keys;
  for (const bdd& f : functions) keys.insert(bdd_edge_key(f));
  EXPECT_EQ(keys.size(), std::size(functions));
  EXPECT_EQ(bdd_edge_key(m.Bdd_and(y, x)), bdd_edge_key(m.Bdd_and(x, y)));
  EXPECT_EQ(bdd_edge_key(m.Bdd_not(m.Bdd_or(m.Bdd_not(x), m.Bdd_not(y)))),
            bdd_edge_key(m.Bdd_and(x, y)));
}

TEST_F(Walking, NodeIdsAreDense) {
  EXPECT_EQ(m.Node_id(one), 1);
  EXPECT_EQ(m.Node_id(zero), 1);
  EXPECT_EQ(m.Node_id(x), 2);
  EXPECT_EQ(m.Node_id(m.Bdd_not(z)), 4);
  const bdd f = m.Bdd_and(x, y);
  EXPECT_EQ(m.Node_id(f), m.Next_node_id() - 1);
  EXPECT_EQ(m.Node_count(), static_cast<size_t>(m.Next_node_id() - 2));
}

}  // namespace
