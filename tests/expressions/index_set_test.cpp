// The ascending array that holds an equation's reads and a variable's
// readers: members stay ascending and unique whatever order they come in,
// and a removal takes exactly the member named.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "expressions/index_set.h"

namespace {

// Copies the members in iteration order. Comparing the result with a sorted vector then checks
// ascending order and uniqueness in one assertion.
std::vector<long> members_of(const index_set& s) {
  return std::vector<long>(s.begin(), s.end());
}

// Each row inserts its values in the listed order. For example, {4, 1, 9, 4, 1} must come out as
// {1, 4, 9}, so the later 4 and 1 are dropped as repeats.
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
      // Past the members the set holds in itself.
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
      {{6, 1, 5, 2, 4, 3, 6, 1}, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    index_set s;
    for (long i : c.inserted) s.insert(i);
    EXPECT_EQ(members_of(s), c.members);
    // size() must equal the deduplicated count: 3 after the five insertions with two repeats, and
    // 0 for the empty row.
    EXPECT_EQ(s.size(), c.members.size());
  }
}

// insert reports false for a value already present. erase reports 0 for an absent value, whether
// it lies between members (4) or past the last (8). It reports 1 when it removes 5, which leaves
// {3, 7}.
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

// The two originals hold 2 and 6 members, so every copy, assignment and move runs once for each
// size. Both assigned and move_assigned start with other members, so the checks show their old
// contents are replaced rather than merged.
TEST(IndexSet, CopiesAndMovesKeepTheMembersInEitherStorage) {
  for (const index_set& original :
       {index_set{2, 9}, index_set{8, 1, 7, 2, 6, 3}}) {
    const std::vector<long> members = members_of(original);
    index_set copy(original);
    EXPECT_EQ(members_of(copy), members);
    index_set assigned{5};
    assigned = original;
    EXPECT_EQ(assigned, original);
    index_set moved(std::move(copy));
    EXPECT_EQ(members_of(moved), members);
    index_set move_assigned{1, 2, 3, 4, 5};
    move_assigned = std::move(moved);
    EXPECT_EQ(members_of(move_assigned), members);
    // Erasing from the final target shrinks only that set. The original still lists all its
    // members, so none of the copies or moves changed it.
    move_assigned.erase(members.front());
    EXPECT_EQ(move_assigned.size(), members.size() - 1);
    EXPECT_EQ(members_of(original), members);
  }
}

// The stream operator writes the members ascending between braces, separated by commas without
// blanks. So {10, 3} is written "{3,10}" and an empty set "{}".
TEST(IndexSet, WritesTheSetFormOfOrderedSets) {
  for (const auto& [s, text] :
       {std::pair<index_set, const char*>{{}, "{}"}, {{10, 3}, "{3,10}"}}) {
    std::ostringstream written;
    written << s;
    EXPECT_EQ(written.str(), text);
  }
}

}  // namespace
