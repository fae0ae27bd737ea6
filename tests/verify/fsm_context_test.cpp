// The path record: how a path prints, with and without its states, and that
// copies extend independently.
#include "verify/fsm_context.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A manager with two state variables s0, s1, an input a and an output o.
class fsm_context_test : public ::testing::Test {
protected:
  // Creates the variables in the order s0, s1, a, o, so s1 comes before a in the manager's order,
  // which the expected texts of the step test depend on.
  fsm_context_test() {
    s0 = manager.New_var_last("s0");
    s1 = manager.New_var_last("s1");
    a = manager.New_var_last("a");
    o = manager.New_var_last("o");
  }

  // Captures what print writes for one setting of the flag, so a test can compare the whole output
  // as a single string.
  std::string printed(const FSM_context& context, int with_states) {
    std::ostringstream os;
    context.print(os, with_states);
    return os.str();
  }

  bdd cube(const bdd& x, const bdd& y) { return manager.Bdd_and(x, y); }
  bdd no(const bdd& x) { return manager.Bdd_not(x); }

  // The manager is declared before the four diagrams, so it is built before them and destroyed
  // after them.
  vorbel_manager manager;
  bdd s0, s1, a, o;
};

// Without define_manager the context prints the same fixed line whether or not states are asked
// for.
TEST_F(fsm_context_test, a_context_without_manager_prints_empty_context) {
  FSM_context context;
  EXPECT_EQ(printed(context, 0), "empty context ...\n");
  EXPECT_EQ(printed(context, 1), "empty context ...\n");
}

// The initial state appears only in the listing with states; without them a path of no steps
// prints nothing at all.
TEST_F(fsm_context_test, the_initial_state_alone_prints_only_with_states) {
  FSM_context context;
  context.define_manager(&manager);
  context.add_state(cube(s0, no(s1)));
  EXPECT_EQ(printed(context, 0), "");
  EXPECT_EQ(printed(context, 1), "initial state: s0 and not s1\n");
}

TEST_F(fsm_context_test, each_step_prints_its_input_and_outputs_in_one_line) {
  FSM_context context;
  context.define_manager(&manager);
  context.add_state(cube(no(s0), no(s1)));
  context.add_trans(a, o, cube(s0, no(s1)));
  // The input is built as not a or s1 but is expected as s1 or not a: the text follows the
  // diagram, where s1 comes before a.
  context.add_trans(manager.Bdd_or(no(a), s1), no(o), cube(s0, s1));

  EXPECT_EQ(printed(context, 0),
            "- a  ---> o ::\n"
            "- s1 or not a  ---> not o ::\n");
  EXPECT_EQ(printed(context, 1),
            "initial state: not s0 and not s1\n"
            "- a  ---> o :: with new state: s0 and not s1\n"
            "- s1 or not a  ---> not o :: with new state: s0 and s1\n");
}

// A zero output prints as an empty field between the arrow and the colons, while a constant one
// prints as 1, like the input condition.
TEST_F(fsm_context_test, outputs_that_are_the_constant_zero_are_left_out) {
  FSM_context context;
  context.define_manager(&manager);
  context.add_state(s0);
  context.add_trans(manager.Bdd_one(), manager.Bdd_zero(), s0);
  context.add_trans(a, manager.Bdd_one(), s0);
  EXPECT_EQ(printed(context, 0), "- 1  --->  ::\n- a  ---> 1 ::\n");
}

TEST_F(fsm_context_test, extending_a_copy_leaves_the_original_unchanged) {
  FSM_context original;
  original.define_manager(&manager);
  original.add_state(s0);

  // The copy is made before any step is added, and only the copy gets a step: its last state is s1
  // while the original's stays s0.
  FSM_context copy = original;
  copy.add_trans(a, o, s1);

  EXPECT_EQ(original.states.size(), 1u);
  EXPECT_TRUE(original.inputs.empty());
  EXPECT_EQ(original.last_state(), s0);
  EXPECT_EQ(copy.last_state(), s1);
  EXPECT_EQ(printed(original, 0), "");
  EXPECT_EQ(printed(copy, 0), "- a  ---> o ::\n");

  // Assigning a copy to itself keeps both of its states rather than clearing them.
  copy = copy;
  EXPECT_EQ(copy.states.size(), 2u);
  original = copy;
  EXPECT_EQ(original.last_state(), s1);
}

}  // namespace
