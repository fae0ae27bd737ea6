// The automaton record built from a declaration: what it takes over and
// copies, its name accessors, the marking of kept equations, the initial
// state and the initial value of a register.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "automata/automata.h"

#include <memory>

namespace {

// Registers q0..q2 (next d0..d2), input a, outputs y and z, local l; the
// equations d0 = a, y = q0, l = a & q1, made before the record.
class RecordFromDeclaration : public ::testing::Test {
protected:
  // The layout is q0..q2 at 0 to 2, d0..d2 at 3 to 5, a at 6, y at 7, z at 8, l at 9. The
  // equations are registered in the forest under those indices before the record exists, so the
  // record's constructor sees them.
  void SetUp() override {
    std::list<std::string> states{"q0", "q1", "q2"}, nexts{"d0", "d1", "d2"},
        inputs{"a"}, outputs{"y", "z"}, locals{"l"};
    declaration =
        std::make_unique<b_autom_dec>(states, nexts, inputs, outputs, locals);
    Bddexpressionwood* wood = declaration->wood_associee();
    vorbel_manager* m = declaration->manager_associe();
    new Bddexpression("d0", wood, m->Bdd_var_by_index(3),
                      m->Bdd_var_by_index(6), 0, 0);
    new Bddexpression("y", wood, m->Bdd_var_by_index(7), m->Bdd_var_by_index(0),
                      0, 0);
    new Bddexpression(
        "l", wood, m->Bdd_var_by_index(9),
        m->Bdd_and(m->Bdd_var_by_index(6), m->Bdd_var_by_index(1)), 0, 0);
    automaton = std::make_unique<b_automaton>(declaration.get(), initial,
                                              m->Bdd_one(), m->Bdd_zero());
  }

  // Four values for three registers: only the first three are taken over, and the trailing 1 never
  // reaches the record.
  int initial[4] = {1, 0, 0, 1};
  std::unique_ptr<b_autom_dec> declaration;
  std::unique_ptr<b_automaton> automaton;
};

// The record shares, not duplicates, the declaration's forest and manager. max_date is 0 because
// sort() has not run.
TEST_F(RecordFromDeclaration, TakesOverTheTablesAndTheForest) {
  EXPECT_EQ(automaton->wood_associee(), declaration->wood_associee());
  EXPECT_EQ(automaton->manager_associe(), declaration->manager_associe());
  EXPECT_EQ(automaton->state_var_count, 3);
  EXPECT_EQ(automaton->input_count, 1);
  EXPECT_EQ(automaton->output_count, 2);
  EXPECT_EQ(automaton->local_count, 1);
  EXPECT_EQ(automaton->max_date, 0);
  EXPECT_EQ(automaton->initial_values, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(automaton->assertion, automaton->manager_associe()->Bdd_one());
  EXPECT_EQ(automaton->invariant, automaton->manager_associe()->Bdd_zero());
  EXPECT_EQ(automaton->nb_outputs(), 2);
  EXPECT_EQ(automaton->outputs_list(), (std::list<std::string>{"y", "z"}));
}

// d0 (3) and y (7) are marked 1; the local l (9) stays 0.
TEST_F(RecordFromDeclaration, MarksNextStateAndOutputEquationsOnly) {
  Bddexpression** table = automaton->wood_associee()->Exp_table();
  EXPECT_EQ(table[3]->user_type, 1);
  EXPECT_EQ(table[7]->user_type, 1);
  EXPECT_EQ(table[9]->user_type, 0);
}

TEST_F(RecordFromDeclaration, NamesSignalsByKindAndPosition) {
  EXPECT_EQ(automaton->nom_state_var(2), "q2");
  EXPECT_EQ(automaton->nom_next_state_var(0), "d0");
  EXPECT_EQ(automaton->nom_input(0), "a");
  EXPECT_EQ(automaton->nom_output(1), "z");
  EXPECT_EQ(automaton->nom_local(0), "l");
}

// One bad index per row: the accessor is a pointer to member, called through ->*.
struct bad_position_case {
  const char* operation;
  std::string (b_automaton::*accessor)(int);
  int position;
};

// Each accessor is tried one past its table's end, and nom_state_var also at -1. Each must return
// "?" and write a message naming that accessor to stderr.
TEST_F(RecordFromDeclaration, AnswersQuestionMarkOutsideEachTable) {
  const bad_position_case cases[] = {
      {"nom_state_var", &b_automaton::nom_state_var, 3},
      {"nom_state_var", &b_automaton::nom_state_var, -1},
      {"nom_next_state_var", &b_automaton::nom_next_state_var, 3},
      {"nom_input", &b_automaton::nom_input, 1},
      {"nom_output", &b_automaton::nom_output, 2},
      {"nom_local", &b_automaton::nom_local, 1},
  };
  for (const bad_position_case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ((automaton.get()->*c.accessor)(c.position), "?") << c.operation;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string("dans b_automaton::") + c.operation +
                  "() : indice hors limite !\n");
  }
}

// Every register starts at its initial value.
TEST_F(RecordFromDeclaration, InitialStateIsTheCubeOfTheInitialValues) {
  // The initial values 1, 0, 0 give q0 and not q1 and not q2.
  vorbel_manager* m = automaton->manager_associe();
  const bdd expected = m->Bdd_and(
      m->Bdd_and(m->Bdd_var_by_index(0), m->Bdd_not(m->Bdd_var_by_index(1))),
      m->Bdd_not(m->Bdd_var_by_index(2)));
  EXPECT_EQ(automaton->bdd_etat_init(), expected);
}

// An index outside 0..2 gives 2 and a warning on stderr rather than a register value.
TEST_F(RecordFromDeclaration, InitialValueOutOfRangeIsUnknown) {
  EXPECT_EQ(automaton->valeur_initiale_state_var(0), 1);
  EXPECT_EQ(automaton->valeur_initiale_state_var(2), 0);
  for (int k : {-1, 3}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(automaton->valeur_initiale_state_var(k), 2);
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        "Warning: call of b_automaton::valeur_initiale_state_var() with an id "
        "out of range ...\n");
  }
}

// With no registers, a null initial-value array is accepted; the initial state is the empty cube,
// the constant one.
TEST(RecordWithoutRegisters, InitialStateIsOne) {
  std::list<std::string> none, inputs{"a"};
  b_autom_dec declaration(none, none, inputs, none, none);
  vorbel_manager* m = declaration.manager_associe();
  b_automaton automaton(&declaration, nullptr, m->Bdd_zero(), m->Bdd_zero());
  EXPECT_TRUE(automaton.initial_values.empty());
  EXPECT_EQ(automaton.bdd_etat_init(), m->Bdd_one());
}

}  // namespace
