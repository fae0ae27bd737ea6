// The shares of an exploration's work limit: the first share, then shares
// that double, the last one what is left of the limit; no share past the
// limit, and none at all without a limit or when the listener says stop.
#include "explore/work_budget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The end of each share the budget hands out, the listener always agreeing.
std::vector<long> share_ends(long limit, long first_share) {
  work_budget budget(limit, first_share);
  std::vector<long> ends{budget.share()};
  while (budget.next_share()) ends.push_back(budget.share());
  return ends;
}

TEST(work_budget, shares_double_until_the_limit) {
  struct schedule_case {
    long limit;
    long first_share;
    std::vector<long> ends;
  };
  const std::vector<schedule_case> cases = {
      // The defaults: a pair of larger circuits, then of small ones.
      {20000000, 250000, {250000, 750000, 1750000, 3750000, 7750000, 20000000}},
      {20000000, 4000000, {4000000, 12000000, 20000000}},
      // Twice the share would leave less than itself: the rest, at once.
      {1000, 100, {100, 300, 1000}},
      {1100, 100, {100, 300, 700, 1100}},
      // A limit that the first share reaches: one share, the limit.
      {5000, 5000, {5000}},
      {5000, 8000, {5000}},
      {5000, 0, {5000}},
      // Cut by the limit: a last share smaller than the one before.
      {5, 4, {4, 5}},
      // Without a limit, no share.
      {0, 4000000, {0}},
  };
  for (const schedule_case& c : cases)
    EXPECT_EQ(share_ends(c.limit, c.first_share), c.ends)
        << c.limit << " " << c.first_share;

  // Up to the largest limit, without overflow: every share ends past the
  // one before, the last at the limit.
  const long largest = std::numeric_limits<long>::max();
  const std::vector<long> far = share_ends(largest, 1);
  EXPECT_EQ(std::adjacent_find(far.begin(), far.end(), std::greater_equal<>()),
            far.end());
  EXPECT_EQ(far.back(), largest);
}

TEST(work_budget, the_listener_ends_the_shares) {
  work_budget budget(20000000, 1000000);
  int asked = 0;
  budget.at_share_end([&asked] { return ++asked < 3; });
  EXPECT_TRUE(budget.next_share());
  EXPECT_TRUE(budget.next_share());
  EXPECT_FALSE(budget.next_share());
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(budget.share(), 7000000);
}

// What the listener does between two shares (another engine's turn, which
// may use diagrams too) is not the exploration's work: the steps counted
// are the same whether the listener does any.
TEST(work_budget, the_listeners_work_is_not_counted) {
  vorbel_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < 8; ++i)
    vars.push_back(m.New_var_last("x" + std::to_string(i)));
  work_budget budget(20000000, 1000);
  budget.count(1500);
  budget.at_share_end([&m, &vars] {
    bdd all = m.Bdd_one();
    for (const bdd& v : vars) all = m.Bdd_and(v, all);
    return true;
  });
  const long before = budget.done();
  const uint64_t steps_before = bdd_steps();
  EXPECT_TRUE(budget.next_share());
  EXPECT_GT(bdd_steps(), steps_before);
  EXPECT_EQ(budget.done(), before);
  EXPECT_FALSE(budget.exhausted());
}

// One state may take the whole share, but within the first share no more
// than its own bound: a state dearer than that is left at once, and gets
// the whole of every later share.
TEST(work_budget, one_state_of_the_first_share_is_bounded_on_its_own) {
  struct allowance_case {
    long limit, first_share, first_state_steps;
    std::vector<long> allowances;  // in the first share and those after it
  };
  const std::vector<allowance_case> cases = {
      {20000000, 4000000, 1000000, {1000000, 12000000, 20000000}},
      // A bound past the share, or none: the share.
      {20000000, 1000000, 4000000, {1000000, 3000000, 7000000, 20000000}},
      {20000000, 4000000, 0, {4000000, 12000000, 20000000}},
      // A first share that is the whole limit: nothing follows, so a state
      // left would only be lost.
      {3000000, 4000000, 1000000, {3000000}},
      // Without a limit, no bound at all.
      {0, 4000000, 1000000, {0}},
  };
  for (const allowance_case& c : cases) {
    work_budget budget(c.limit, c.first_share, 0, c.first_state_steps);
    std::vector<long> allowances{budget.state_allowance()};
    while (budget.next_share()) allowances.push_back(budget.state_allowance());
    EXPECT_EQ(allowances, c.allowances)
        << c.limit << " " << c.first_share << " " << c.first_state_steps;
  }
}

}  // namespace
