// The declaration: name tables in list or set order, one variable per name
// in the fixed layout, lookups by name, and the size check of its register
// tables.
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>
#include <vector>

#include "automata/automata.h"

namespace {

using names = std::vector<std::string>;

// The list constructor keeps each list in the order it was given (s1 before s0, b before a) and
// places the lists as states, nexts, inputs, outputs, locals. That makes 2+2+2+2+1 = 9 variables.
TEST(DeclarationLayout, ListsFormKeepsTheOrderOfEveryList) {
  std::list<std::string> states{"s1", "s0"}, nexts{"n1", "n0"},
      inputs{"b", "a"}, outputs{"y", "x"}, locals{"l"};
  b_autom_dec declaration(states, nexts, inputs, outputs, locals);
  EXPECT_EQ(declaration.state_var_count, 2);
  EXPECT_EQ(declaration.input_count, 2);
  EXPECT_EQ(declaration.output_count, 2);
  EXPECT_EQ(declaration.local_count, 1);
  EXPECT_EQ(declaration.input_names, (names{"b", "a"}));
  vorbel_manager* manager = declaration.manager_associe();
  // The declaration and its forest share one manager; later code reads it through either one.
  EXPECT_EQ(manager, declaration.wood_associee()->manager);
  EXPECT_EQ(manager->var_count, 9);
  const names layout{"s1", "s0", "n1", "n0", "b", "a", "y", "x", "l"};
  for (std::size_t index = 0; index < layout.size(); ++index) {
    std::string name = layout[index];
    EXPECT_EQ(declaration.ident_associe(name), static_cast<long>(index))
        << name;
    EXPECT_EQ(manager->Name_var_by_index(static_cast<long>(index)), name);
  }
  // No equation has been made yet, but the forest already has one slot per variable, 9 in all.
  EXPECT_EQ(declaration.wood_associee()->exp_number(), 0);
  EXPECT_EQ(declaration.wood_associee()->Nb_bdd_vars(), 9);
  // The offsets follow from the counts: state(1) = 1, next(0) = 2 after two states, input(1) = 4 +
  // 1 = 5, output(0) = 6, local(0) = 8, and size is 9.
  const signal_layout signals = declaration.layout();
  EXPECT_EQ((std::vector<int32_t>{signals.state(1), signals.next(0),
                                  signals.input(1), signals.output(0),
                                  signals.local(0), signals.size()}),
            (std::vector<int32_t>{1, 2, 5, 6, 8, 9}));
}

// std::set iterates in sorted order, so inputs come out as a, b, c, outputs as y, z and locals as
// k, m. The registers, given as lists, keep their list order at 0 and 1.
TEST(DeclarationLayout, SetsFormOrdersInputsOutputsAndLocalsByName) {
  std::list<std::string> states{"q"}, nexts{"d"};
  std::set<std::string> inputs{"b", "a", "c"}, outputs{"z", "y"},
      locals{"m", "k"};
  b_autom_dec declaration(states, nexts, inputs, outputs, locals);
  EXPECT_EQ(declaration.input_names, (names{"a", "b", "c"}));
  for (const auto& [name, index] :
       std::vector<std::pair<std::string, long>>{{"q", 0},
                                                 {"d", 1},
                                                 {"a", 2},
                                                 {"b", 3},
                                                 {"c", 4},
                                                 {"y", 5},
                                                 {"z", 6},
                                                 {"k", 7},
                                                 {"m", 8}}) {
    std::string asked = name;
    EXPECT_EQ(declaration.ident_associe(asked), index) << name;
  }
}

// With no registers the inputs start at index 0, and the output equiv follows at 2. A name that is
// not declared gives -1.
TEST(DeclarationLayout, WithoutRegistersTheFirstInputIsVariableZero) {
  std::list<std::string> none, inputs{"i0", "i1"}, outputs{"equiv"};
  b_autom_dec declaration(none, none, inputs, outputs, none);
  EXPECT_TRUE(declaration.state_var_names.empty());
  EXPECT_TRUE(declaration.next_state_var_names.empty());
  EXPECT_TRUE(declaration.local_names.empty());
  std::string first = "i0", output = "equiv", unknown = "nowhere";
  EXPECT_EQ(declaration.ident_associe(first), 0);
  EXPECT_EQ(declaration.ident_associe(output), 2);
  EXPECT_EQ(declaration.ident_associe(unknown), -1);
}

#ifndef NDEBUG
// The check is an assertion, which NDEBUG removes, so the test exists only in debug builds. Two
// registers with one next-state name must abort in both the list and the set constructor.
TEST(DeclarationLayoutDeathTest, UnequalRegisterTablesAreAssertedAgainst) {
  std::list<std::string> states{"q0", "q1"}, nexts{"d0"}, none;
  std::set<std::string> no_names;
  EXPECT_DEATH(b_autom_dec(states, nexts, none, none, none),
               "one next-state signal per register");
  EXPECT_DEATH(b_autom_dec(states, nexts, no_names, no_names, no_names),
               "one next-state signal per register");
}
#endif

}  // namespace
