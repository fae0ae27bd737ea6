// The manager copy and the transfer of functions into a copy.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "bdd/vorbel_internal.h"
#include "engine_assertions.h"
#include "truth_tables.h"

namespace {

TEST(ManagerCopyTest, CopyOfAnEmptyManagerHoldsOnlyTheTerminal) {
  vorbel_manager source;
  // Builds a manager from another manager's variables, not from an empty default.
  vorbel_manager copy(&source);
  EXPECT_EQ(copy.var_count, 0);
  // An empty manager starts with 16 variable slots.
  EXPECT_EQ(bdd_state(copy).var_capacity, 16);
  // Id 1 is taken by the single terminal, so the next node id is 2.
  EXPECT_EQ(bdd_state(copy).next_node_id, 2);
  EXPECT_TRUE(bdd_state(copy).unique_table.empty());
  EXPECT_EQ(bdd_state(copy).one_node->id, 1);
  // The copy gets its own terminal node and shares none with its source.
  EXPECT_NE(bdd_state(copy).one_node, bdd_state(source).one_node);
}

TEST(ManagerCopyTest, CopyKeepsVariablesButNoFunction) {
  vorbel_manager source;
  for (int i = 0; i < 20; ++i) source.New_var_last("v" + std::to_string(i));
  source.Bdd_and(source.Bdd_var_by_index(3), source.Bdd_var_by_index(11));
  // There are 20 variable nodes plus the one node the and of v3 and v11 adds.
  ASSERT_EQ(bdd_state(source).unique_table.size(), 21u);
  vorbel_manager copy(&source);
  EXPECT_EQ(copy.var_count, 20);
  // Twenty variables do not fit in 16 slots, so the copy has 32.
  EXPECT_EQ(bdd_state(copy).var_capacity, 32);
  EXPECT_EQ(bdd_state(copy).name_table, bdd_state(source).name_table);
  // Only the variable nodes are rebuilt. The and node stays in the source.
  EXPECT_EQ(bdd_state(copy).unique_table.size(), 20u);
  // The variables take node ids 2 to 21, so the next free id is 22.
  EXPECT_EQ(bdd_state(copy).next_node_id, 22);
  for (int id = 0; id < 20; ++id) {
    EXPECT_EQ(bdd_state(copy).var_names[id], bdd_state(source).var_names[id]);
    // The variable of id k gets node id k + 2 in the copy.
    EXPECT_EQ(bdd_state(copy).var_node_by_id[id]->id, id + 2);
    EXPECT_EQ(bdd_state(copy).var_node_by_id[id]->var_id, id);
    EXPECT_EQ(bdd_state(copy).index_of_id[id],
              bdd_state(source).index_of_id[id]);
    EXPECT_EQ(bdd_state(copy).id_of_index[id],
              bdd_state(source).id_of_index[id]);
    EXPECT_EQ(copy.Bdd_var_by_name("v" + std::to_string(id)),
              copy.Bdd_var_by_id(id));
  }
}

TEST(ManagerCopyTest, CopyGrowsApartFromItsSource) {
  vorbel_manager source;
  source.New_var_last("a");
  vorbel_manager copy(&source);
  copy.New_var_last("b");
  EXPECT_EQ(source.var_count, 1);
  // -1 is the answer for a name the manager does not know.
  EXPECT_EQ(source.Index_var_by_name("b"), -1);
  EXPECT_EQ(copy.Index_var_by_name("b"), 1);
}

TEST(ManagerCopyTest, CopyOfNoManagerIsAnEmptyManager) {
  // A null source gives the same state as a default-built manager.
  vorbel_manager copy(nullptr);
  EXPECT_EQ(copy.var_count, 0);
  EXPECT_EQ(bdd_state(copy).var_capacity, 16);
  EXPECT_EQ(bdd_state(copy).next_node_id, 2);
}

// The source's variables exist before the copy is made.
vorbel_manager* source_with_variables(vorbel_manager& source) {
  for (const char* name : {"x", "y", "z", "w"}) source.New_var_last(name);
  return &source;
}

class TransferTest : public ::testing::Test {
protected:
  // Bdd_isomorphe takes the destination first, then the source, then the function.
  bdd carried(const bdd& f) { return Bdd_isomorphe(&copy, &source, f); }

  vorbel_manager source;
  // Members initialise in declaration order, so source is built before this call fills it. The
  // copy then reads all four variables.
  vorbel_manager copy{source_with_variables(source)};
};

TEST_F(TransferTest, ConstantsKeepTheirLinkType) {
  EXPECT_EQ(carried(source.Bdd_one()), copy.Bdd_one());
  EXPECT_EQ(carried(source.Bdd_zero()), copy.Bdd_zero());
}

TEST_F(TransferTest, TransferredProductReadsAndPrintsAlike) {
  bdd f = sum(source, "x !y");
  bdd g = carried(f);
  EXPECT_EQ(g.manager_ref(), &copy);
  // The top variable of x !y is still named x in the copy.
  EXPECT_EQ(copy.Name_var_by_bdd(g), "x");
  // Printing both sides with the same separators and options must give the same text.
  EXPECT_EQ(
      copy.Print_sop_to_String_pref_suff(" + ", " * ", "!", "", g, "", "", 1),
      source.Print_sop_to_String_pref_suff(" + ", " * ", "!", "", f, "", "",
                                           1));
}

TEST_F(TransferTest, TransferKeepsTheFunction) {
  for (const char* text : {"x", "!w", "x y + !x z", "x !y w + !x y !w + z",
                           "x !y + !x y + z !w"}) {
    bdd f = sum(source, text);
    bdd g = carried(f);
    // The variables keep their indexes in the copy, so the 16-row tables compare row by row.
    EXPECT_EQ(truth_table(g, 4), truth_table(f, 4)) << text;
    // The copy's result is the canonical function the copy builds from the same text on its own.
    EXPECT_EQ(g, sum(copy, text)) << text;
  }
}

TEST_F(TransferTest, TransferringTwiceCreatesNoNode) {
  bdd f = sum(source, "x y + !x z + !y w");
  bdd first = carried(f);
  // The counters taken after the first transfer show that the second transfer finds every node
  // already in the unique table.
  int32_t next_id = bdd_state(copy).next_node_id;
  size_t nodes = bdd_state(copy).unique_table.size();
  EXPECT_EQ(carried(f), first);
  EXPECT_EQ(bdd_state(copy).next_node_id, next_id);
  EXPECT_EQ(bdd_state(copy).unique_table.size(), nodes);
}

TEST_F(TransferTest, MissingManagers) {
  bdd f = sum(source, "x y");
  // With no destination, the result is the empty handle.
  EXPECT_EQ(Bdd_isomorphe(nullptr, &source, f), bdd());
  // With no source, a bare node is carried to the destination's terminal node.
  EXPECT_EQ(Bdd_isomorphe(&copy, nullptr, f.node()), bdd_state(copy).one_node);
  // An empty function becomes a handle of the destination with link 0 and no node.
  EXPECT_EQ(Bdd_isomorphe(&copy, &source, bdd()), bdd(&copy, 0, nullptr));
}

TEST_F(TransferTest, ADestinationWithoutTheVariableIsAFault) {
  SKIP_WITHOUT_ASSERTIONS();
  vorbel_manager small;
  small.New_var_last("x");
  // f reads y, whose index 1 is not below small's var_count of 1.
  bdd f = sum(source, "x y");
  EXPECT_DEATH(Bdd_isomorphe(&small, &source, f),
               failed_assertion("index < destination->var_count"));
}

}  // namespace
