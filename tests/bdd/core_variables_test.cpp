// Variables: creation and capacity growth, lookups by name, id and index
// with their messages, the top variable of a function and its cofactors.
#include <gtest/gtest.h>

#include <functional>

#include "bdd/vorbel_internal.h"
#include "engine_assertions.h"

namespace {

// Returns whatever the action writes to stderr.
std::string stderr_of(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

TEST(CoreVariables, FirstVariable) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  EXPECT_EQ(m.var_count, 1);
  EXPECT_EQ(x.link_type(), 1);
  EXPECT_EQ(x.manager_ref(), &m);
  EXPECT_EQ(x.node()->var_id, 0);
  EXPECT_EQ(x.node()->id, 2);
  // Both edges reach the terminal, the else one under link -1, so x is 1 on its then side and 0 on
  // its else side.
  EXPECT_EQ(x.node()->then_node, bdd_state(m).one_node);
  EXPECT_EQ(x.node()->else_node, bdd_state(m).one_node);
  EXPECT_EQ(x.node()->else_link, -1);
  // When variables are added last, index and id coincide.
  EXPECT_EQ(bdd_state(m).index_of_id[0], 0);
  EXPECT_EQ(bdd_state(m).id_of_index[0], 0);
  EXPECT_EQ(bdd_state(m).var_names[0], "x");
  EXPECT_EQ(bdd_state(m).var_node_by_id[0], x.node());
  EXPECT_EQ(bdd_state(m).name_table.at("x"), 0);
}

TEST(CoreVariables, SeventeenthVariableDoublesTheCapacity) {
  vorbel_manager m;
  for (int i = 0; i < 16; ++i) m.New_var_last("v" + std::to_string(i));
  // Sixteen variables fill the initial capacity exactly; the seventeenth doubles it.
  EXPECT_EQ(bdd_state(m).var_capacity, 16);
  bdd v16 = m.New_var_last("v16");
  EXPECT_EQ(bdd_state(m).var_capacity, 32);
  EXPECT_EQ(m.var_count, 17);
  // Id 18, because the terminal took 1 and the first sixteen variables took 2 to 17.
  EXPECT_EQ(v16.node()->id, 18);
  for (int i = 0; i < 17; ++i) {
    const std::string name = "v" + std::to_string(i);
    EXPECT_EQ(bdd_state(m).var_names[i], name);
    EXPECT_EQ(bdd_state(m).index_of_id[i], i);
    EXPECT_EQ(bdd_state(m).id_of_index[i], i);
    EXPECT_EQ(bdd_state(m).var_node_by_id[i]->id, i + 2);
    EXPECT_EQ(m.Bdd_var_by_name(name).node(), bdd_state(m).var_node_by_id[i]);
  }
}

TEST(CoreVariables, KnownNameCreatesNothing) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  m.New_var_last("y");
  // A known name returns the existing handle, spending no id and adding no entry.
  bdd again = m.New_var_last("x");
  EXPECT_EQ(again, x);
  EXPECT_EQ(m.var_count, 2);
  EXPECT_EQ(bdd_state(m).next_node_id, 4);
  EXPECT_EQ(bdd_state(m).name_table.size(), 2u);
  EXPECT_EQ(bdd_state(m).unique_table.size(), 2u);
}

TEST(CoreVariables, KnownNameStillGrowsFullArrays) {
  vorbel_manager m;
  for (int i = 0; i < 16; ++i) m.New_var_last("v" + std::to_string(i));
  // With the arrays full, repeating a known name still doubles the capacity, although the count
  // stays 16.
  m.New_var_last("v3");
  EXPECT_EQ(bdd_state(m).var_capacity, 32);
  EXPECT_EQ(m.var_count, 16);
  EXPECT_EQ(m.Bdd_var_by_name("v15").node()->id, 17);
}

TEST(CoreVariables, Lookups) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  EXPECT_EQ(m.Bdd_var_by_id(1), y);
  EXPECT_EQ(m.Bdd_var_by_index(0), x);
  // Index -1 is the terminal, so it gives the one constant.
  EXPECT_EQ(m.Bdd_var_by_index(-1), m.Bdd_one());
  EXPECT_EQ(m.Bdd_var_by_name("y"), y);
  EXPECT_EQ(m.Index_var_by_name("y"), 1);
  EXPECT_EQ(m.Name_var_by_index(1), "y");
  // An index out of range is named "?".
  EXPECT_EQ(m.Name_var_by_index(2), "?");
  EXPECT_EQ(m.Name_var_by_index(-1), "?");
  std::string quiet = stderr_of([&] {
    // An unknown name yields zero and index -1 without printing any message.
    EXPECT_EQ(m.Bdd_var_by_name("w"), m.Bdd_zero());
    EXPECT_EQ(m.Index_var_by_name("w"), -1);
  });
  EXPECT_EQ(quiet, "");
}

TEST(CoreVariables, OutOfRangeLookups) {
  vorbel_manager m;
  m.New_var_last("x");
  m.New_var_last("y");
  struct Case {
    std::function<bdd()> lookup;
    bdd expected;
    std::string message;
  };
  const Case cases[] = {
      {[&] { return m.Bdd_var_by_id(2); }, m.Bdd_zero(),
       "calling vorbel_manager::Bdd_var_by_id() with id= 2 :out of range!\n"},
      {[&] { return m.Bdd_var_by_id(-1); }, m.Bdd_zero(),
       "calling vorbel_manager::Bdd_var_by_id() with id= -1 :out of range!\n"},
      {[&] { return m.Bdd_var_by_index(2); }, bdd(),
       "calling vorbel_manager::Bdd_var_by_index() with index= 2 :out of "
       "range!\n"},
      {[&] { return m.Bdd_var_by_index(-2); }, bdd(),
       "calling vorbel_manager::Bdd_var_by_index() with index= -2 :out of "
       "range!\n"},
      {[&] { return m.Bdd_if(m.Bdd_one()); }, m.Bdd_zero(),
       "\ncalling vorbel_manager::Bdd_if() with bdd index= -1 :out of "
       "range!\n"},
      {[&] { return m.Bdd_if(m.Bdd_zero()); }, m.Bdd_zero(),
       "\ncalling vorbel_manager::Bdd_if() with bdd index= -1 :out of "
       "range!\n"},
  };
  for (const Case& c : cases) {
    bdd result;
    EXPECT_EQ(stderr_of([&] { result = c.lookup(); }), c.message);
    EXPECT_EQ(result, c.expected) << c.message;
  }
}

TEST(CoreVariables, TopVariable) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  bdd not_x = m.Bdd_not(x);
  bdd y_and_not_x = m.Bdd_and(y, not_x);
  // Bdd_if returns the positive literal of the top variable, so a negated x gives x.
  EXPECT_EQ(m.Bdd_if(not_x), x);
  EXPECT_EQ(m.Bdd_if(y_and_not_x), x);
  EXPECT_EQ(m.Bdd_if(y), y);
  // Constants have no top variable and report -1.
  EXPECT_EQ(m.Bdd_if_id(y), 1);
  EXPECT_EQ(m.Bdd_if_id(m.Bdd_zero()), -1);
  EXPECT_EQ(m.Bdd_if_index(y_and_not_x), 0);
  EXPECT_EQ(m.Bdd_if_index(m.Bdd_one()), -1);
  EXPECT_EQ(m.Index_var_by_bdd(y), 1);
  // Constants are named "1" and "0" according to their link.
  EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_one()), "1");
  EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_zero()), "0");
  EXPECT_EQ(m.Name_var_by_bdd(not_x), "x");
  EXPECT_EQ(m.Name_var_by_bdd(y), "y");
}

TEST(CoreVariables, HandlesOfAnotherManager) {
  vorbel_manager m;
  vorbel_manager other;
  m.New_var_last("x");
  bdd foreign = other.New_var_last("x");
  int id = 0;
  EXPECT_EQ(stderr_of([&] { id = m.Bdd_if_id(foreign); }),
            "Error in vorbel_manager::Bdd_if_id(): bad Bdd manager or bdd not "
            "initialized!\n");
  // -3 marks a handle from another manager or an empty one.
  EXPECT_EQ(id, -3);
  int index = 0;
  EXPECT_EQ(stderr_of([&] { index = m.Bdd_if_index(bdd()); }),
            "Error in vorbel_manager::Bdd_if_index(): bad Bdd manager or bdd "
            "not initialized!\n");
  EXPECT_EQ(index, -3);
}

TEST(CoreVariablesDeathTest, NamingAHandleWithoutTopVariableIsAFault) {
  SKIP_WITHOUT_ASSERTIONS();
  vorbel_manager m;
  vorbel_manager other;
  m.New_var_last("x");
  bdd foreign = other.New_var_last("x");
  // Here a foreign or empty handle stops on an assertion instead of returning an error code.
  EXPECT_DEATH(m.Name_var_by_bdd(foreign),
               failed_assertion("without a variable of this manager"));
  EXPECT_DEATH(m.Name_var_by_bdd(bdd()),
               failed_assertion("without a variable of this manager"));
}

TEST(CoreVariables, Cofactors) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  bdd f = m.Bdd_not(m.Bdd_and(x, y));  // not(x & y)
  // Cofactors apply the handle's link: !(x&y) with x = 1 is !y, and with x = 0 it is one.
  EXPECT_EQ(m.Bdd_then(f), m.Bdd_not(y));
  EXPECT_EQ(m.Bdd_else(f), m.Bdd_one());
  // For !x the then cofactor is zero and the else cofactor is one.
  EXPECT_EQ(m.Bdd_then(m.Bdd_not(x)), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_else(m.Bdd_not(x)), m.Bdd_one());
  // A constant is its own cofactor: 0 stays 0.
  for (const bdd& constant : {m.Bdd_one(), m.Bdd_zero()}) {
    EXPECT_EQ(m.Bdd_then(constant), constant);
    EXPECT_EQ(m.Bdd_else(constant), constant);
  }
  // The empty handle has no cofactors; it stays empty rather than being read.
  EXPECT_EQ(m.Bdd_then(bdd()), bdd());
  EXPECT_EQ(m.Bdd_else(bdd()), bdd());
  EXPECT_EQ(m.Bdd_compose_loc(bdd(), x, y), bdd());
}

TEST(CoreVariables, LiteralTests) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  struct Case {
    const char* what;
    bdd f;
    int is_var;
    int is_negvar;
  };
  // Bdd_is_var holds only for a plain variable and Bdd_is_negvar only for its negation. Compounds,
  // constants and the empty handle give 0 for both.
  const Case cases[] = {
      {"x", x, 1, 0},
      {"not x", m.Bdd_not(x), 0, 1},
      {"x and y", m.Bdd_and(x, y), 0, 0},
      {"not (x and y)", m.Bdd_not(m.Bdd_and(x, y)), 0, 0},
      {"one", m.Bdd_one(), 0, 0},
      {"zero", m.Bdd_zero(), 0, 0},
      {"empty", bdd(), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.Bdd_is_var(c.f), c.is_var) << c.what;
    EXPECT_EQ(m.Bdd_is_negvar(c.f), c.is_negvar) << c.what;
  }
}

}  // namespace
