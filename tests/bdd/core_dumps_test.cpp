// Indented decision-tree dumps: literals, a conjunction whose else edge is
// complemented, shared decision nodes, and the marks a dump leaves.
#include <gtest/gtest.h>

#include <sstream>

#include "bdd/vorbel_internal.h"

namespace {

std::string dump(vorbel_manager& m, const bdd& f) {
  std::ostringstream os;
  m.Print_bdd_structure(os, f);
  return os.str();
}

// A literal prints its name, the node number the dump gives it in visit order, and its variable
// index. A complemented edge wraps the node in an indented not( ).
TEST(CoreDumps, Literals) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  EXPECT_EQ(dump(m, x), "x (node: 0,index: 0)\n");
  EXPECT_EQ(dump(m, m.Bdd_not(x)),
            "not(\n"
            "     x (node: 0,index: 0)\n"
            "   )\n");
}

// The constant one has index -1, and zero prints as the complement of the one node.
TEST(CoreDumps, Constants) {
  vorbel_manager m;
  EXPECT_EQ(dump(m, m.Bdd_one()), "1 (node: 0,index: -1)\n");
  EXPECT_EQ(dump(m, m.Bdd_zero()),
            "not(\n"
            "     1 (node: 0,index: -1)\n"
            "   )\n");
}

// A conjunction's else branch is a complemented edge to the one node; numbers 0, 1, 2 follow the
// first visit of each node.
TEST(CoreDumps, Conjunction) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  EXPECT_EQ(dump(m, m.Bdd_and(x, y)),
            "if x (node: 0,index: 0)\n"
            "  y (node: 1,index: 1)\n"
            "else (not x)\n"
            "  not(\n"
            "      1 (node: 2,index: -1)\n"
            "     )\n");
}

// The c|d node is first met under a's then branch and given number 3. A second visit prints a back
// reference instead of the subtree, while the constant one is printed again each time with its
// number 2.
TEST(CoreDumps, SharedDecisionNodeIsDumpedOnce) {
  vorbel_manager m;
  bdd a = m.New_var_last("a");
  bdd b = m.New_var_last("b");
  bdd c = m.New_var_last("c");
  bdd d = m.New_var_last("d");
  bdd c_or_d = m.Bdd_or(c, d);
  // a ? (b ? 1 : c|d) : (b ? c|d : 0): the c|d node is reached twice.
  bdd f = m.Bdd_ite(a, m.Bdd_or(b, c_or_d), m.Bdd_and(b, c_or_d));
  EXPECT_EQ(dump(m, f),
            "if a (node: 0,index: 0)\n"
            "  if b (node: 1,index: 1)\n"
            "    1 (node: 2,index: -1)\n"
            "  else (not b)\n"
            "    if c (node: 3,index: 2)\n"
            "      1 (node: 2,index: -1)\n"
            "    else (not c)\n"
            "      d (node: 4,index: 3)\n"
            "else (not a)\n"
            "  if b (node: 5,index: 1)\n"
            "    already found node: 3\n"
            "  else (not b)\n"
            "    not(\n"
            "        1 (node: 2,index: -1)\n"
            "       )\n");
  // The dump leaves its marks set: the decision node of c|d keeps mark 1, and d's node, printed as
  // a plain literal, keeps 0.
  EXPECT_EQ(c_or_d.node()->mark, 1);
  EXPECT_EQ(d.node()->mark, 0);
}

// A node already marked is printed only as a back reference carrying its stored number, indented
// by the given depth.
TEST(CoreDumps, LocalDumpOfAMarkedNode) {
  vorbel_manager m;
  bdd x = m.New_var_last("x");
  bdd y = m.New_var_last("y");
  bdd f = m.Bdd_and(x, y);
  f.node()->mark = 1;
  f.node()->number = 7;
  std::ostringstream os;
  m.Print_bdd_structure_loc(os, 3, f.node());
  EXPECT_EQ(os.str(), "   already found node: 7\n");
}

TEST(CoreDumps, NullNodeDumpsNothing) {
  vorbel_manager m;
  std::ostringstream os;
  m.Print_bdd_structure_loc(os, 4, nullptr);
  EXPECT_EQ(os.str(), "");
}

// Chars writes the character count times; a zero or negative count writes nothing.
TEST(CoreDumps, Chars) {
  vorbel_manager m;
  std::ostringstream os;
  m.Chars('*', 3, os);
  m.Chars('-', 0, os);
  m.Chars('-', -2, os);
  EXPECT_EQ(os.str(), "***");
}

}  // namespace
