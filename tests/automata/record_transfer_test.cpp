// bdd_isomorphe: a function of an automaton carried into another manager
// under a renaming of its variables.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "automata/automata.h"

namespace {

// An automaton over the inputs x0..x3, and a target manager with the
// variables t0..t4.
class RecordTransfer : public ::testing::Test {
protected:
  void SetUp() override {
    std::list<std::string> none, inputs{"x0", "x1", "x2", "x3"};
    b_autom_dec declaration(none, none, inputs, none, none);
    source = declaration.manager_associe();
    automaton = std::make_unique<b_automaton>(
        &declaration, nullptr, source->Bdd_one(), source->Bdd_zero());
    for (const char* name : {"t0", "t1", "t2", "t3", "t4"})
      target.New_var_last(name);
  }

  bdd x(int i) { return source->Bdd_var_by_index(i); }
  bdd t(int i) { return target.Bdd_var_by_index(i); }

  vorbel_manager* source = nullptr;
  vorbel_manager target;
  std::unique_ptr<b_automaton> automaton;
};

TEST_F(RecordTransfer, CarriesVariablesConstantsAndEmptyHandles) {
  int map[] = {3, 0, 4, 1};
  EXPECT_EQ(automaton->bdd_isomorphe(&target, x(2), map), t(4));
  EXPECT_EQ(automaton->bdd_isomorphe(&target, source->Bdd_not(x(0)), map),
            target.Bdd_not(t(3)));
  EXPECT_EQ(automaton->bdd_isomorphe(&target, source->Bdd_one(), map),
            target.Bdd_one());
  EXPECT_EQ(automaton->bdd_isomorphe(&target, source->Bdd_zero(), map),
            target.Bdd_zero());
  const bdd empty = automaton->bdd_isomorphe(&target, bdd(), map);
  EXPECT_EQ(empty.node(), nullptr);
  EXPECT_EQ(empty.manager_ref(), nullptr);
}

// A map that reverses the order: the result is rebuilt, not copied.
TEST_F(RecordTransfer, RenamesAFunctionEvenAgainstTheOrder) {
  int map[] = {3, 2, 1, 0};
  const bdd f = source->Bdd_or(source->Bdd_and(x(0), source->Bdd_not(x(1))),
                               source->Bdd_xor(x(2), x(3)));
  const bdd expected = target.Bdd_or(target.Bdd_and(t(3), target.Bdd_not(t(2))),
                                     target.Bdd_xor(t(1), t(0)));
  EXPECT_EQ(automaton->bdd_isomorphe(&target, f, map), expected);
}

// The transfer as a plain walk over every path of the diagram.
bdd tree_walk_transfer(vorbel_manager* source, vorbel_manager* target,
                       const bdd& f, const int* map) {
  if (source->Bdd_is_tautology(f, 0)) return target->Bdd_zero();
  if (source->Bdd_is_tautology(f, 1)) return target->Bdd_one();
  const bdd then_part =
      tree_walk_transfer(source, target, source->Bdd_then(f), map);
  const bdd else_part =
      tree_walk_transfer(source, target, source->Bdd_else(f), map);
  const bdd y = target->Bdd_var_by_index(map[source->Bdd_if_index(f)]);
  const bdd not_y = target->Bdd_not(y);
  const bdd else_branch = target->Bdd_and(not_y, else_part);
  const bdd then_branch = target->Bdd_and(y, then_part);
  return target->Bdd_or(else_branch, then_branch);
}

// Remembering shared nodes must leave the target exactly as the plain walk
// leaves it: same function, same nodes, made in the same order.
TEST_F(RecordTransfer, SharedSubfunctionsLeaveTheTargetAsAPlainWalkDoes) {
  int map[] = {2, 0, 3, 1};
  // Parity of four variables: every node below the top is shared.
  bdd parity = source->Bdd_zero();
  for (int i = 0; i < 4; ++i) parity = source->Bdd_xor(parity, x(i));
  const bdd f =
      source->Bdd_or(source->Bdd_not(parity), source->Bdd_and(x(0), x(3)));

  vorbel_manager walked;
  for (const char* name : {"t0", "t1", "t2", "t3", "t4"})
    walked.New_var_last(name);
  const bdd carried = automaton->bdd_isomorphe(&target, f, map);
  const bdd expected = tree_walk_transfer(source, &walked, f, map);
  EXPECT_EQ(carried.link_type(), expected.link_type());
  EXPECT_EQ(target.Node_id(carried), walked.Node_id(expected));
  EXPECT_EQ(target.Next_node_id(), walked.Next_node_id());
  EXPECT_EQ(target.Node_signature(carried), walked.Node_signature(expected));
}

}  // namespace
