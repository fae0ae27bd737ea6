// Random functions of up to eight variables, built from random expressions
// and checked against truth tables: every operator, substitution, the
// comparisons, canonicity and the structural invariants of the diagrams.
#include <gtest/gtest.h>

#include <set>

#include "core_truth_tables.h"

namespace {

using core_testing::declare_seeded_variables;
using core_testing::RandomFunctions;
using core_testing::Sample;
using core_testing::Table;
using core_testing::table_of;
using core_testing::variable_table;

// The canonical function of a table, by Shannon expansion from the bottom
// variable up: equal tables must give equal handles.
bdd from_table(vorbel_manager& m, const Table& table, int index, int variables,
               unsigned assignment) {
  // At the bottom, bit i of assignment holds the value chosen for the variable at index i, so the
  // table entry gives the constant leaf.
  if (index == variables) return table[assignment] ? m.Bdd_one() : m.Bdd_zero();
  const bdd high =
      from_table(m, table, index + 1, variables, assignment | (1u << index));
  const bdd low = from_table(m, table, index + 1, variables, assignment);
  // Sign 1 on the variable at index: the result is high where that variable is 1 and low where it
  // is 0.
  return m.Bdd_ite(1, index, high, low);
}

Table composed_table(const Table& f, int index, const Table& g) {
  Table result;
  for (unsigned k = 0; k < 256; ++k) {
    // Sets bit index of k to g's value at k, then reads f there. For index 0, k = 6 with g[6] = 1
    // reads f[7].
    const unsigned moved = g[k] ? (k | (1u << index)) : (k & ~(1u << index));
    result[k] = f[moved];
  }
  return result;
}

// Ordered, reduced, registered under its key, with the support it reads.
void expect_well_formed(vorbel_manager& m, const bdd_node* node,
                        std::set<const bdd_node*>& seen) {
  // The terminal ends the walk, and a node already in seen is skipped, so shared nodes are checked
  // once.
  if (node->var_id < 0 || !seen.insert(node).second) return;
  const int index = bdd_state(m).index_of_id[node->var_id];
  std::set<int32_t> support{node->var_id};
  for (const bdd_node* child : {node->then_node, node->else_node}) {
    if (child->var_id >= 0) {
      // Each child that is a variable node sits strictly lower in the order.
      EXPECT_LT(index, bdd_state(m).index_of_id[child->var_id]);
      support.insert(child->support.begin(), child->support.end());
    }
    expect_well_formed(m, child, seen);
  }
  // Equal children under a plain else link would make a redundant node.
  EXPECT_FALSE(node->then_node == node->else_node && node->else_link == 1);
  EXPECT_EQ(node->support, support);
  // The key is built from the var id, the child ids and the else link, not from the node's own id.
  const bdd_unique_key key{node->var_id, node->then_node->id,
                           node->else_node->id, node->else_link};
  ASSERT_EQ(bdd_state(m).unique_table.count(key), 1u);
  EXPECT_EQ(bdd_state(m).unique_table.at(key), node);
}

TEST(CoreProperty, OperatorsAgreeWithTruthTables) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    vorbel_manager m;
    // Each seed fixes 1 to 8 variables and its own expression stream, so a failure repeats
    // exactly.
    const int variables = declare_seeded_variables(m, seed);
    RandomFunctions random(m, variables, seed);
    for (int round = 0; round < 8; ++round) {
      const Sample f = random.next(5);
      const Sample g = random.next(5);
      const Sample h = random.next(4);
      SCOPED_TRACE("seed " + std::to_string(seed) + " round " +
                   std::to_string(round));
      // The sample's handle and table were built together. Checking them first means later
      // mismatches point at the operator under test.
      ASSERT_EQ(table_of(f.f), f.table);
      ASSERT_EQ(table_of(g.f), g.table);
      EXPECT_EQ(table_of(m.Bdd_not(f.f)), ~f.table);
      EXPECT_EQ(table_of(m.Bdd_and(f.f, g.f)), f.table & g.table);
      EXPECT_EQ(table_of(m.Bdd_or(f.f, g.f)), f.table | g.table);
      EXPECT_EQ(table_of(m.Bdd_xor(f.f, g.f)), f.table ^ g.table);
      EXPECT_EQ(table_of(m.Bdd_xnor(f.f, g.f)), ~(f.table ^ g.table));
      EXPECT_EQ(table_of(m.Bdd_ite(f.f, g.f, h.f)),
                (f.table & g.table) | (~f.table & h.table));
      const int v = random.variable();
      EXPECT_EQ(table_of(m.Bdd_compose(f.f, m.Bdd_var_by_index(v), g.f)),
                composed_table(f.table, v, g.table));
      // Sign -1 makes the condition the negated variable, giving g where v is 0 and h where it is
      // 1.
      EXPECT_EQ(table_of(m.Bdd_ite(-1, v, g.f, h.f)),
                (~variable_table(v) & g.table) | (variable_table(v) & h.table));

      EXPECT_EQ(m.Bdd_equiv(f.f, g.f), f.table == g.table);
      EXPECT_EQ(m.Bdd_imply(f.f, g.f), (f.table & ~g.table).none());
      EXPECT_EQ(m.Bdds_excl(f.f, g.f), (f.table & g.table).none());
      EXPECT_EQ(m.Bdd_is_one_tautologic(f.f), f.table.all());
      EXPECT_EQ(m.Bdd_is_zero_tautologic(f.f), f.table.none());

      // Rebuilding f from its table must reach the very same handle.
      EXPECT_EQ(from_table(m, f.table, 0, variables, 0), f.f);
      EXPECT_EQ(m.Bdd_and(g.f, f.f), m.Bdd_and(f.f, g.f));
      EXPECT_EQ(m.Bdd_or(m.Bdd_not(f.f), m.Bdd_not(g.f)),
                m.Bdd_not(m.Bdd_and(f.f, g.f)));
      // seen is shared across both walks, so nodes of f already reached through the ite result are
      // not checked again.
      std::set<const bdd_node*> seen;
      expect_well_formed(m, m.Bdd_ite(f.f, g.f, h.f).node(), seen);
      expect_well_formed(m, f.f.node(), seen);
    }
  }
}

}  // namespace
