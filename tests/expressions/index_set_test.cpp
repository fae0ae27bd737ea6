// The ascending array that holds an equation's reads and a variable's
// readers: members stay ascending and unique whatever order they come in,
// and a removal takes exactly the member named.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "expressions/index_set.h"

namespace {

std::vector<long> members_of(const index_set& s) {
  return std::vector<long>(s.begin(), s.end());
}

TEST(IndexSet, KeepsMembersAscendingAndUniqueInAnyInsertionOrder) {
  const struct {
    std::vector<long> inserted;
    std::vector<long> members;
  } cases[] = {
      {{}, {}},
      {{1, 4, 9}, {1, 4, 9}},
      {{9, 4, 1}, {1, 4, 9}},
      {{4, 1, 9, 4, 1}, {1, 4, 9}},
      {{0, 0}, {0}},
  };
  for (const auto& c : cases) {
    index_set s;
    for (long i : c.inserted) s.insert(i);
    EXPECT_EQ(members_of(s), c.members);
    EXPECT_EQ(s.size(), c.members.size());
  }
}

TEST(IndexSet, InsertAndEraseSayWhetherTheSetChanged) {
  index_set s{3, 7};
  EXPECT_FALSE(s.insert(3));
  EXPECT_TRUE(s.insert(5));
  EXPECT_EQ(s.erase(4), 0u);
  EXPECT_EQ(s.erase(8), 0u);
  EXPECT_EQ(s.erase(5), 1u);
  EXPECT_EQ(members_of(s), (std::vector<long>{3, 7}));
  EXPECT_EQ(s.count(7), 1u);
  EXPECT_EQ(s.count(5), 0u);
}

TEST(IndexSet, WritesTheSetFormOfOrderedSets) {
  for (const auto& [s, text] :
       {std::pair<index_set, const char*>{{}, "{}"}, {{10, 3}, "{3,10}"}}) {
    std::ostringstream written;
    written << s;
    EXPECT_EQ(written.str(), text);
  }
}

}  // namespace
