// Handles, nodes and the unique table: the first ids and signatures of a
// manager, canonical node requests, handle values, marks and numbering.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bdd/vorbel_internal.h"

namespace {

// Weights of the signature fields checked below: the variable id is scaled by 2^41, the then-node
// id by 2^21 and the else-node id by 2, with 1 added when the else link is 1.
constexpr int64_t kBit21 = int64_t{1} << 21;
constexpr int64_t kBit41 = int64_t{1} << 41;

// Both constants are the single terminal node, and only the handle's link type tells them apart: 1
// for one, -1 for zero.
TEST(CoreNodes, ConstantsShareTheTerminal) {
  vorbel_manager m;
  EXPECT_EQ(m.Bdd_one(), m.Bdd_one());
  EXPECT_EQ(m.Bdd_zero(), m.Bdd_zero());
  EXPECT_NE(m.Bdd_one(), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_one().node(), bdd_state(m).one_node);
  EXPECT_EQ(m.Bdd_zero().node(), bdd_state(m).one_node);
  EXPECT_EQ(m.Bdd_one().link_type(), 1);
  EXPECT_EQ(m.Bdd_zero().link_type(), -1);
}

// A fresh manager has room for 16 variables and has spent only id 1, on the terminal, which stays
// outside the unique table and carries its var id -1 as its signature.
TEST(CoreNodes, NewManagerState) {
  vorbel_manager m;
  EXPECT_EQ(m.var_count, 0);
  EXPECT_EQ(bdd_state(m).var_capacity, 16);
  EXPECT_EQ(bdd_state(m).next_node_id, 2);
  EXPECT_TRUE(bdd_state(m).unique_table.empty());
  EXPECT_TRUE(bdd_state(m).name_table.empty());
  const bdd_node* one = bdd_state(m).one_node;
  EXPECT_EQ(one->id, 1);
  EXPECT_EQ(one->var_id, -1);
  EXPECT_EQ(one->signature, -1);
  EXPECT_EQ(one->else_link, 1);
  EXPECT_EQ(one->then_node, nullptr);
  EXPECT_EQ(one->else_node, nullptr);
  EXPECT_TRUE(one->support.empty());
}

TEST(CoreNodes, FirstIdsAndSignatures) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  EXPECT_EQ(x.node()->id, 2);
  // x is var 0 with the terminal (id 1) on both sides and else link -1, so its signature is 0*2^41
  // + 1*2^21 + 1*2 + 0.
  EXPECT_EQ(x.node()->signature, kBit21 + 2);
  EXPECT_EQ(y.node()->id, 3);
  EXPECT_EQ(y.node()->signature, kBit41 + kBit21 + 2);

  // x&y becomes x ? y : 0, so its else edge reaches the terminal under link -1. The result is a
  // new node with id 4 whose support joins both variables.
  bdd x_and_y = m.Bdd_and(x, y);
  const bdd_node* n = x_and_y.node();
  EXPECT_EQ(x_and_y.link_type(), 1);
  EXPECT_EQ(n->id, 4);
  // Then child y (id 3), else child the terminal (id 1) under link -1: 3*2^21 + 2.
  EXPECT_EQ(n->signature, 3 * kBit21 + 2);
  EXPECT_EQ(n->var_id, 0);
  EXPECT_EQ(n->then_node, y.node());
  EXPECT_EQ(n->else_node, bdd_state(m).one_node);
  EXPECT_EQ(n->else_link, -1);
  EXPECT_EQ(n->support, (std::set<int32_t>{0, 1}));
  EXPECT_EQ(bdd_state(m).next_node_id, 5);
  // Three entries, for x, y and x&y, because the terminal is never registered.
  EXPECT_EQ(bdd_state(m).unique_table.size(), 3u);
}

TEST(CoreNodes, SignatureLayout) {
  vorbel_manager m;
  // Bare nodes with ids 5 and 9 are enough here, since only the children's ids enter the
  // signature.
  bdd_node then_node(nullptr, 5, -1, 1, nullptr, nullptr);
  bdd_node else_node(nullptr, 9, -1, 1, nullptr, nullptr);
  EXPECT_EQ(bdd_node_signature(3, 1, &then_node, &else_node),
            3 * kBit41 + 5 * kBit21 + 9 * 2 + 1);
  EXPECT_EQ(bdd_node_signature(3, -1, &then_node, &else_node),
            3 * kBit41 + 5 * kBit21 + 9 * 2);
  // A negative variable id is returned as the signature itself, matching the terminal's -1.
  EXPECT_EQ(bdd_node_signature(-1, 1, &then_node, &else_node), -1);
  EXPECT_EQ(bdd_node_signature(-3, 1, &then_node, &else_node), -3);
}

TEST(CoreNodes, RequestsThatSpendNoId) {
  vorbel_manager m;
  m.New_var_last("x");
  bdd y = m.New_var_last("y");
  bdd_node* one = bdd_state(m).one_node;

  // Each request passes link set to 1 and reads back the link the caller must apply. Equal
  // children under equal links reduce to that child, so (one, one) gives one and (zero, zero)
  // gives the terminal under -1.
  int link = 1;
  EXPECT_EQ(m.Find_or_create_bdd_node(0, 1, 1, one, one, link), one);
  EXPECT_EQ(link, 1);
  link = 1;
  EXPECT_EQ(m.Find_or_create_bdd_node(0, -1, -1, one, one, link), one);
  EXPECT_EQ(link, -1);
  link = 1;
  // Then one and else zero over index 1 is y's own node. Then zero and else one is its negation,
  // returned as y's node under link -1.
  EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, -1, one, one, link), y.node());
  EXPECT_EQ(link, 1);
  link = 1;
  EXPECT_EQ(m.Find_or_create_bdd_node(1, -1, 1, one, one, link), y.node());
  EXPECT_EQ(link, -1);
  link = 1;
  // Index -1 names the terminal. None of these five requests spends an id, so the next id stays at
  // 4.
  EXPECT_EQ(m.Find_or_create_bdd_node(-1, 1, 1, one, one, link), one);
  EXPECT_EQ(bdd_state(m).next_node_id, 4);

  link = 1;
  // x ? y : 1 is new and takes id 4; asking again finds it in the table and spends nothing.
  bdd_node* first = m.Find_or_create_bdd_node(0, 1, 1, y.node(), one, link);
  EXPECT_EQ(first->id, 4);
  link = 1;
  EXPECT_EQ(m.Find_or_create_bdd_node(0, 1, 1, y.node(), one, link), first);
  EXPECT_EQ(bdd_state(m).next_node_id, 5);
}

TEST(CoreNodes, ComplementedThenEdgeIsPushedToTheCaller) {
  vorbel_manager m;
  m.New_var_last("x");
  bdd y = m.New_var_last("y");
  int plain = 1;
  // Stored form of x ? y : 0: a plain then edge, and an else edge to the terminal under link -1.
  bdd_node* node = m.Find_or_create_bdd_node(0, 1, -1, y.node(),
                                             bdd_state(m).one_node, plain);
  int flipped = 1;
  // x ? !y : 1 is the negation of that node, so the same node comes back and the complement moves
  // to the caller's link.
  EXPECT_EQ(m.Find_or_create_bdd_node(0, -1, 1, y.node(), bdd_state(m).one_node,
                                      flipped),
            node);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(flipped, -1);
  EXPECT_EQ(node->else_link, -1);
  // The pushed complement multiplies the link passed in, so a caller starting at -1 ends at 1.
  int carried = -1;
  m.Find_or_create_bdd_node(0, -1, 1, y.node(), bdd_state(m).one_node, carried);
  EXPECT_EQ(carried, 1);
}

TEST(CoreNodes, RequestsNamingNoFunctionYieldNull) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  int link = 1;
  // Index -2 lies below the terminal's -1, index 1 has no variable in a one-variable manager, and
  // a null then child names nothing. Each yields null and spends no id, so the next id stays at 3.
  EXPECT_EQ(m.Find_or_create_bdd_node(-2, 1, 1, x.node(), x.node(), link),
            nullptr);
  EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, -1, bdd_state(m).one_node,
                                      bdd_state(m).one_node, link),
            nullptr);
  EXPECT_EQ(
      m.Find_or_create_bdd_node(0, 1, 1, nullptr, bdd_state(m).one_node, link),
      nullptr);
  EXPECT_EQ(bdd_state(m).next_node_id, 3);
}

TEST(CoreNodes, OrderCheckMessages) {
  struct Case {
    long index;
    bool then_wrong;
    std::string message;
  };
  // Expected stderr text, matched byte for byte.
  const Case cases[] = {
      {1, true,
       "FATAL ERROR: Bad call of vorbel_manager::Find_or_create_bdd_node():\n"
       "  index 1 is not less than  its then node index (1)\n"},
      {2, false,
       "FATAL ERROR: Bad call of vorbel_manager::Find_or_create_bdd_node():\n"
       "  index 2 is not less than  its else node index (1)\n"},
  };
  for (const Case& c : cases) {
    vorbel_manager m;
    m.New_var_last("x");
    bdd y = m.New_var_last("y");
    m.New_var_last("z");
    // then_wrong puts y (index 1) on the then side and the terminal on the else side, or the
    // reverse. Either way the requested index, 1 or 2, is not below y's index.
    bdd_node* then_node = c.then_wrong ? y.node() : bdd_state(m).one_node;
    bdd_node* else_node = c.then_wrong ? bdd_state(m).one_node : y.node();
    int link = 1;
    testing::internal::CaptureStderr();
    bdd_node* node =
        m.Find_or_create_bdd_node(c.index, 1, 1, then_node, else_node, link);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    EXPECT_EQ(node, nullptr);
    // 5, because the terminal and three variables used ids 1 to 4 and the refused request took
    // none.
    EXPECT_EQ(bdd_state(m).next_node_id, 5);
  }
}

// Node ids past 20 bits make the printed signatures of distinct nodes
// collide; the table still keeps them apart.
TEST(CoreNodes, UniqueTableIsExactBeyondTwentyBitIds) {
  vorbel_manager m;
  m.New_var_last("a");
  bdd b = m.New_var_last("b");  // id 3
  bdd c = m.New_var_last("c");  // id 4
  bdd d = m.New_var_last("d");  // id 5
  // Forces b&c to take id 2^20 + 3.
  bdd_state(m).next_node_id = (1 << 20) + 3;
  bdd b_and_c = m.Bdd_and(b, c);
  ASSERT_EQ(b_and_c.node()->id, (1 << 20) + 3);

  int link = 1;
  bdd_node* first =
      m.Find_or_create_bdd_node(0, 1, 1, c.node(), b_and_c.node(), link);
  link = 1;
  bdd_node* second =
      m.Find_or_create_bdd_node(0, 1, 1, d.node(), b.node(), link);
  // first is 4*2^21 + (2^20+3)*2 + 1 = 5*2^21 + 7, and second is 5*2^21 + 3*2 + 1, the same value.
  // The table keys on the full ids and keeps both nodes.
  EXPECT_EQ(first->signature, second->signature);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->then_node, d.node());
  link = 1;
  EXPECT_EQ(m.Find_or_create_bdd_node(0, 1, 1, c.node(), b_and_c.node(), link),
            first);
}

TEST(CoreNodes, UniqueKeyOrdersFieldByField) {
  // Keys compare lexicographically on var id, then-node id, else-node id and link, with -1 ordered
  // below 1 in the last field.
  const bdd_unique_key base{1, 2, 3, 1};
  EXPECT_TRUE((bdd_unique_key{0, 9, 9, 1} < base));
  EXPECT_TRUE((bdd_unique_key{1, 1, 9, 1} < base));
  EXPECT_TRUE((bdd_unique_key{1, 2, 2, 1} < base));
  EXPECT_TRUE((bdd_unique_key{1, 2, 3, -1} < base));
  EXPECT_FALSE(base < base);
}

TEST(CoreNodes, MapIntegrateReplacesTheEntry) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  // id 99, var 0, else link -1 over the terminal gives the same key as x, {0, 1, 1, -1}, since a
  // node's own id is not part of its key.
  auto* twin = new bdd_node(nullptr, 99, 0, -1, bdd_state(m).one_node,
                            bdd_state(m).one_node);
  m.Map_integrate(twin);
  // The size stays 1: integrating a node whose key is already present overwrites that entry
  // instead of adding one.
  EXPECT_EQ(bdd_state(m).unique_table.size(), 1u);
  EXPECT_EQ(bdd_state(m).unique_table.begin()->second, twin);
  m.Map_integrate(x.node());  // restore, so that the manager frees both
  delete twin;
}

// A handle is a value: copies and assignments take all three fields, and
// a copy outlives its original.
TEST(CoreNodes, HandlesAreValues) {
  vorbel_manager m;
  vorbel_manager other;
  // Raw nodes from two managers, used to build handles by hand as (manager, link, node).
  bdd_node* x = m.New_node_var_last("x");
  bdd_node* y = other.New_node_var_last("y");
  bdd g;
  {
    const bdd f(&m, -1, x);
    g = f;
  }
  EXPECT_EQ(g.manager_ref(), &m);
  EXPECT_EQ(g.link_type(), -1);
  EXPECT_EQ(g.node(), x);
  // A handle built as (&m, -1, x's node) is exactly the negation of the variable.
  EXPECT_EQ(g, m.Bdd_not(m.Bdd_var_by_name("x")));
  g = bdd(&other, 1, y);
  EXPECT_EQ(g.manager_ref(), &other);
  EXPECT_EQ(g.link_type(), 1);
  EXPECT_EQ(g.node(), y);
  const bdd h(g);
  EXPECT_EQ(h, g);
  // The default handle has a null manager and node and link 0. Resetting g leaves its copy h
  // untouched.
  g = bdd();
  EXPECT_EQ(g.node(), nullptr);
  EXPECT_EQ(g.manager_ref(), nullptr);
  EXPECT_EQ(g.link_type(), 0);
  EXPECT_EQ(h.node(), y);
}

TEST(CoreNodes, HandleEqualityComparesAllThreeFields) {
  vorbel_manager m;
  vorbel_manager other;
  bdd x = m.New_var_last("x");
  // Changing the link, the manager or the node each breaks equality, while two default handles
  // compare equal.
  EXPECT_EQ(x, bdd(&m, 1, x.node()));
  EXPECT_NE(x, bdd(&m, -1, x.node()));
  EXPECT_NE(x, bdd(&other, 1, x.node()));
  EXPECT_NE(x, bdd(&m, 1, bdd_state(m).one_node));
  EXPECT_EQ(bdd(), bdd());
}

TEST(CoreNodes, DebugPrint) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  std::ostringstream expected;
  expected << "adr manager= " << static_cast<const void*>(&m)
           << ", link type =-1, adr node= "
           << static_cast<const void*>(x.node()) << ", node signature: 2097154";
  std::ostringstream printed;
  printed << m.Bdd_not(x);
  EXPECT_EQ(printed.str(), expected.str());

  std::ostringstream empty_expected;
  empty_expected << "adr manager= " << static_cast<const void*>(nullptr)
                 << ", link type =0, adr node= "
                 << static_cast<const void*>(nullptr) << ", ";
  std::ostringstream empty_printed;
  empty_printed << bdd();
  EXPECT_EQ(empty_printed.str(), empty_expected.str());
}

TEST(CoreNodes, IncrementalIdNumbersSharedNodesOnce) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  bdd z = m.New_var_last("z");
  bdd f = m.Bdd_or(m.Bdd_and(x, y), m.Bdd_and(m.Bdd_not(x), m.Bdd_and(y, z)));
  // f = x ? y : y&z; y is reached twice from y&z's side only through y.
  m.Bdd_global_clear_marks();
  EXPECT_EQ(m.Bdd_incremental_id(f.node(), 0), 5);
  const bdd_node* top = f.node();
  EXPECT_EQ(top->number, 0);
  EXPECT_EQ(top->then_node->number, 1);             // y
  EXPECT_EQ(top->then_node->then_node->number, 2);  // one_node
  EXPECT_EQ(top->else_node->number, 3);             // y&z
  EXPECT_EQ(top->else_node->then_node->number, 4);  // z

  // Chained numbering continues and skips what is already numbered.
  bdd g = m.Bdd_and(x, z);
  // Only g's node is new, so it takes 5, z keeps 4 and the call returns 6.
  EXPECT_EQ(m.Bdd_incremental_id(g.node(), 5), 6);
  EXPECT_EQ(g.node()->number, 5);
  EXPECT_EQ(z.node()->number, 4);

  // Every node under f is already marked, so nothing is numbered and 7 comes back.
  EXPECT_EQ(m.Bdd_incremental_id(f.node(), 7), 7);
  // Bdd_clear_marks clears only what f reaches; g's node stays marked until the global clear.
  m.Bdd_clear_marks(f.node());
  EXPECT_EQ(f.node()->mark, 0);
  EXPECT_EQ(bdd_state(m).one_node->mark, 0);
  EXPECT_EQ(g.node()->mark, 1);
  m.Bdd_global_clear_marks();
  EXPECT_EQ(g.node()->mark, 0);
}

TEST(CoreNodes, IncrementalIdOnNullWarns) {
  vorbel_manager m;
  testing::internal::CaptureStderr();
  // A null root numbers nothing and returns the start it was given.
  EXPECT_EQ(m.Bdd_incremental_id(nullptr, 7), 7);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: call vorbel_manager::Bdd_incremental_id() with null "
            "reference!\n");
}

}  // namespace

// A cap on the nodes stops the operation that would pass it at the first
// node past it, although the arena's next chunk would reach further; a
// manager without a cap, or with room enough, builds the whole function.
TEST(CoreNodes, NodeCapStopsTheOperationThatPassesIt) {
  // The terminal, 70 variables and the 69 nodes of their conjunction: 140.
  const auto conjunction_under_cap = [](long cap) {
    vorbel_manager m;
    std::vector<bdd> vars;
    for (int i = 0; i < 70; ++i)
      vars.push_back(m.New_var_last("x" + std::to_string(i)));
    // A cap of 0 leaves the manager uncapped, as the first expectation shows.
    m.Set_node_cap(cap);
    bdd all = m.Bdd_one();
    // Working up from the last variable, each Bdd_and puts one new node above the conjunction so
    // far, 69 in all.
    for (int i = 69; i >= 0; --i) all = m.Bdd_and(vars[i], all);
    return m.Next_node_id();
  };
  // 141 is the next id after 140 nodes. A cap of exactly 140 still completes; 139 throws.
  EXPECT_EQ(conjunction_under_cap(0), 141);
  EXPECT_EQ(conjunction_under_cap(140), 141);
  EXPECT_THROW(conjunction_under_cap(139), bdd_node_cap_reached);
}

// A cap on the steps stops an operation at the first unique-table request
// past it, before the table is touched: the operation made again without
// the cap gives the function a manager never stopped gives, with the same
// node ids, and nothing the stopped one made is lost or doubled.
TEST(CoreNodes, StepCapStopsAnOperationAndLeavesTheManagerWhole) {
  // x0 x10 + x1 x11 + ... + x9 x19, in the order x0 ... x19 (each pair
  // far apart, so that the diagram grows with the pairs), built in one
  // disjunction of two halves.
  const auto halves = [](vorbel_manager& m, bdd& low, bdd& high) {
    std::vector<bdd> vars;
    for (int i = 0; i < 20; ++i)
      vars.push_back(m.New_var_last("x" + std::to_string(i)));
    low = m.Bdd_zero();
    high = m.Bdd_zero();
    for (int i = 0; i < 5; ++i) {
      low = m.Bdd_or(low, m.Bdd_and(vars[i], vars[i + 10]));
      high = m.Bdd_or(high, m.Bdd_and(vars[i + 5], vars[i + 15]));
    }
  };
  vorbel_manager whole;
  bdd low, high;
  halves(whole, low, high);
  // Steps of the full disjunction, read off the global counter. More than 100 of them puts the
  // halfway cap well inside the operation.
  const uint64_t before = bdd_steps();
  const bdd expected = whole.Bdd_or(low, high);
  const uint64_t steps = bdd_steps() - before;
  ASSERT_GT(steps, 100u);

  vorbel_manager stopped;
  bdd stopped_low, stopped_high;
  halves(stopped, stopped_low, stopped_high);
  // The cap is an absolute count on the global step counter, set to fall halfway through the
  // operation.
  bdd_step_cap = bdd_steps() + steps / 2;
  EXPECT_THROW(stopped.Bdd_or(stopped_low, stopped_high), bdd_step_cap_reached);
  EXPECT_GE(bdd_steps(), bdd_step_cap);
  // Setting it back to 0 lifts the cap, so the retry runs to the end.
  bdd_step_cap = 0;
  const bdd again = stopped.Bdd_or(stopped_low, stopped_high);
  // Equal next ids show the stopped manager ends with exactly the nodes the unstopped one made.
  EXPECT_EQ(stopped.Next_node_id(), whole.Next_node_id());
  EXPECT_EQ(stopped.Node_id(again), whole.Node_id(expected));
  // The De Morgan form, built in the same manager, must give the identical handle.
  EXPECT_TRUE(again ==
              stopped.Bdd_not(stopped.Bdd_and(stopped.Bdd_not(stopped_low),
                                              stopped.Bdd_not(stopped_high))));
}
