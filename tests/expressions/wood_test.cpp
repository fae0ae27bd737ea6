// The forest's tables, the registration of equations, the equation
// constructors and copies, and the capacity limits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "forest_builder.h"

namespace {

// One parameter row: the number of variables added and the table length expected after adding
// them.
struct LengthCase {
  int variables;
  int length;
};

class LengthAsVariablesAreAdded : public testing::TestWithParam<LengthCase> {};

// length is the smallest power of two at least the variable count, and never below 1. For example,
// 3 variables give 4, 5 give 8 and 17 give 32. The count is checked through both the field and the
// accessor.
TEST_P(LengthAsVariablesAreAdded, DoublesToCoverTheManager) {
  Forest forest;
  for (int k = 0; k < GetParam().variables; ++k)
    forest.wood->New_var_last("v" + std::to_string(k));
  EXPECT_EQ(forest.wood->length, GetParam().length);
  EXPECT_EQ(forest.wood->nb_bdd_vars, GetParam().variables);
  EXPECT_EQ(forest.wood->Nb_bdd_vars(), GetParam().variables);
}

INSTANTIATE_TEST_SUITE_P(Wood, LengthAsVariablesAreAdded,
                         testing::Values(LengthCase{0, 1}, LengthCase{1, 1},
                                         LengthCase{2, 2}, LengthCase{3, 4},
                                         LengthCase{4, 4}, LengthCase{5, 8},
                                         LengthCase{9, 16}, LengthCase{16, 16},
                                         LengthCase{17, 32}));

// A forest built over a manager that already has variables takes their count. With 0 or 1 the
// length is 1, and with 16 it is exactly 16. A seventeenth variable then doubles the length to 32.
TEST(Wood, BuiltOverAManagerWithVariablesTakesTheirCount) {
  for (int count : {0, 1, 16}) {
    vorbel_manager* manager = new vorbel_manager();
    for (int k = 0; k < count; ++k)
      manager->New_var_last("v" + std::to_string(k));
    Bddexpressionwood wood(manager);
    EXPECT_EQ(wood.nb_bdd_vars, count);
    EXPECT_EQ(wood.length, count <= 1 ? 1 : count);
    if (count == 16) {
      wood.New_var_last("seventeenth");
      EXPECT_EQ(wood.length, 32);
      EXPECT_EQ(wood.nb_bdd_vars, 17);
    }
  }
}

// Ten more variables after two take the length to 16. a's entry, x's reader list and the late date
// 7 must survive the growth, and every new slot 2..11 starts null, empty and at date 0.
TEST(Wood, GrowingKeepsEquationsReadersAndDates) {
  Forest forest{"x", "a"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  forest.wood->late_dates[1] = 7;
  for (int k = 0; k < 10; ++k)
    forest.wood->New_var_last("w" + std::to_string(k));
  EXPECT_EQ(forest.wood->length, 16);
  EXPECT_EQ(forest.wood->exp_table[1], a);
  EXPECT_EQ(forest.wood->users[0], index_set{1});
  EXPECT_EQ(forest.wood->late_dates[1], 7);
  for (int i = 2; i < 12; ++i) {
    EXPECT_EQ(forest.wood->exp_table[i], nullptr);
    EXPECT_TRUE(forest.wood->users[i].empty());
    EXPECT_EQ(forest.wood->late_dates[i], 0);
  }
}

// The seven-argument constructor registers y at its variable's index 2. It records a and b as
// readers of y and stores late date 3 in the forest's table. Its used variables are its reads plus
// its own index.
TEST(Wood, AnEquationEntersItsForest) {
  Forest forest{"a", "b", "y"};
  Bddexpression* y =
      new Bddexpression("y", forest.wood, forest.var("y"),
                        forest.And(forest.var("a"), forest.var("b")), 2, 3, 1);
  EXPECT_EQ(y->wood, forest.wood);
  EXPECT_EQ(y->abstraction, 0);
  EXPECT_EQ(y->weight, 1);
  EXPECT_EQ(y->exp_def, "");
  EXPECT_EQ(y->user_type, 1);
  EXPECT_EQ(y->early_date, 2);
  EXPECT_EQ(y->dependances, (index_set{0, 1}));
  EXPECT_EQ(forest.wood->exp_table[2], y);
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{2});
  EXPECT_EQ(forest.users_of("a"), index_set{2});
  EXPECT_EQ(forest.users_of("b"), index_set{2});
  EXPECT_EQ(forest.wood->late_dates[2], 3);
  EXPECT_EQ(y->getLateDate(), 3);
  // The late date is stored after learning, so nb_level only saw the early one.
  EXPECT_EQ(forest.wood->nb_level, 2);
  EXPECT_EQ(y->set_of_index_used_variables(), (std::set<long>{0, 1, 2}));
}

// c and d are never read, so the used set holds only a's and b's indexes and y's own index 4.
TEST(Wood, UsedVariablesIncludeTheDefinedOne) {
  Forest forest{"a", "b", "c", "d", "y"};
  Bddexpression* y =
      forest.define("y", forest.And(forest.var("a"), forest.var("b")));
  EXPECT_EQ(y->set_of_index_used_variables(), (std::set<long>{0, 1, 4}));
}

// Without a name argument, the equation takes its variable's name from the manager. A detached
// equation with a null variable gets an empty name.
TEST(Wood, TheNamelessConstructorNamesTheEquationAfterItsVariable) {
  Forest forest{"x", "out"};
  Bddexpression* out =
      new Bddexpression(forest.wood, forest.var("out"), forest.var("x"), 0, 0);
  EXPECT_EQ(out->name, "out");
  EXPECT_EQ(forest.equation("out"), out);
  Bddexpression detached(nullptr, bdd(), bdd(), 0, 0);
  EXPECT_EQ(detached.name, "");
}

// Learning an already registered equation again leaves ids and readers as they were. It also does
// not raise nb_level to the early date 4 set just before.
TEST(Wood, LearningTwiceChangesNothing) {
  Forest forest{"x", "a"};
  Bddexpression* a = forest.define("a", forest.var("x"));
  a->early_date = 4;
  forest.wood->learn_expression(a);
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{1});
  EXPECT_EQ(forest.users_of("x"), index_set{1});
  EXPECT_EQ(forest.wood->nb_level, 0);
}

// Defining a a second time puts the new equation at index 2 and unhooks the first one's reads, so
// x is left with no readers.
TEST(Wood, ASecondEquationReplacesTheFirst) {
  Forest forest{"x", "y", "a"};
  Bddexpression* first = forest.define("a", forest.var("x"));
  Bddexpression* second = forest.define("a", forest.var("y"));
  EXPECT_EQ(forest.equation("a"), second);
  EXPECT_EQ(forest.wood->exp_ids, std::set<long>{2});
  EXPECT_TRUE(forest.users_of("x").empty());
  EXPECT_EQ(forest.users_of("y"), index_set{2});
  delete first;  // dropped from the table, no longer the forest's
}

// exp(k) counts through exp_ids in ascending order. With equations at 2, 5 and 7, exp(1) is the
// one at 5. An index past the count returns null and prints the possible ids, while Exp_table is
// indexed by variable instead.
TEST(Wood, ExpCountsEquationsInIndexOrder) {
  Forest forest{"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7"};
  Bddexpression* e2 = forest.define("v2", forest.var("v0"));
  Bddexpression* e5 = forest.define("v5", forest.var("v0"));
  Bddexpression* e7 = forest.define("v7", forest.var("v0"));
  EXPECT_EQ(forest.wood->exp_number(), 3);
  EXPECT_EQ(forest.wood->exp(0), e2);
  EXPECT_EQ(forest.wood->exp(1), e5);
  EXPECT_EQ(forest.wood->exp(2), e7);
  testing::internal::CaptureStderr();
  EXPECT_EQ(forest.wood->exp(3), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ERROR in Bddexpressionwood::exp(): 3 bad number ...\n"
            "possible: {2,5,7}\n");
  EXPECT_EQ(forest.wood->Exp_table()[5], e5);
}

// Four rejections, each with its own message and none touching the tables: a null pointer, a left
// member that is a constant, a null left member, and a variable at index 2 that this one-variable
// manager lacks.
TEST(Wood, LearningRejectsEquationsWithoutAUsableLeftMember) {
  const std::string head =
      "INTERNAL ERROR in Bddexpressionwood::learn_expression():\n";
  Forest forest{"x"};
  Forest bigger{"p", "q", "r"};
  Bddexpression* foreign = bigger.define("r", bigger.var("p"));

  testing::internal::CaptureStderr();
  forest.wood->learn_expression(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            head + "no expression !!!\n\n");

  testing::internal::CaptureStderr();
  Bddexpression constant("k", forest.wood, forest.one(), forest.var("x"), 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            head + "no left member in expression\n\n");

  testing::internal::CaptureStderr();
  Bddexpression empty("e", forest.wood, bdd(), forest.var("x"), 0, 0);
  std::string message = testing::internal::GetCapturedStderr();
  std::string tail = head + "no left member in expression\n\n";
  ASSERT_GE(message.size(), tail.size());
  // The null left member may print other lines first, so only the tail of the message is compared.
  EXPECT_EQ(message.substr(message.size() - tail.size()), tail);

  testing::internal::CaptureStderr();
  forest.wood->learn_expression(foreign);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            head + "bdd variable doesn't exist in Bdd manager\n\n");

  EXPECT_TRUE(forest.wood->exp_ids.empty());
  EXPECT_TRUE(forest.users_of("x").empty());
}

// A null forest forces abstraction to 1 and drops both BDDs, but keeps the early date. The copy
// constructor carries that state over. Late dates live in the forest's table, so setLateDate only
// reports here.
TEST(Wood, AnEquationWithoutForestIsAbstract) {
  Forest forest{"x"};
  Bddexpression detached("d", nullptr, forest.var("x"), forest.var("x"), 3, 4);
  EXPECT_EQ(detached.abstraction, 1);
  EXPECT_EQ(detached.bdd_var.node(), nullptr);
  EXPECT_EQ(detached.bdd_exp.node(), nullptr);
  EXPECT_EQ(detached.early_date, 3);
  EXPECT_EQ(detached.getLateDate(), 0);
  Bddexpression copy(detached);
  EXPECT_EQ(copy.abstraction, 1);
  EXPECT_EQ(copy.name, "d");
  EXPECT_EQ(copy.bdd_exp.node(), nullptr);

  testing::internal::CaptureStderr();
  detached.setLateDate(2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "internal error in Bddexpression::setLateDate(): no wood found!\n");
}

// The copy keeps the same forest and fields but does not register itself, so the table still holds
// a. Late dates are stored per index in the forest, so setting the copy's date also changes a's
// date.
TEST(Wood, ADetachedCopyStaysOutOfTheTable) {
  Forest forest{"x", "y", "a"};
  Bddexpression* a =
      forest.define("a", forest.And(forest.var("x"), forest.var("y")), 1);
  a->weight = 3;
  Bddexpression copy(*a);
  EXPECT_EQ(copy.wood, forest.wood);
  EXPECT_EQ(copy.bdd_var, a->bdd_var);
  EXPECT_EQ(copy.bdd_exp, a->bdd_exp);
  EXPECT_EQ(copy.dependances, a->dependances);
  EXPECT_EQ(copy.weight, 3);
  EXPECT_EQ(copy.user_type, 1);
  EXPECT_EQ(forest.equation("a"), a);
  copy.setLateDate(5);
  EXPECT_EQ(a->getLateDate(), 5);
}

// A forest x, y, a = x & !y (type 1, weight 2), b = a | y, with dates.
void fill(Forest& forest) {
  // a gets type 1 and weight 2 so that these fields differ from the defaults that b gets.
  Bddexpression* a = forest.define(
      "a", forest.And(forest.var("x"), forest.Not(forest.var("y"))), 1);
  a->weight = 2;
  forest.define("b", forest.Or(forest.var("a"), forest.var("y")));
  // Dates are computed so that late_dates and nb_level hold values a copy must reproduce.
  forest.wood->compute_dates();
}

// Each equation in the copy must be a new object bound to the copy and to its manager, with the
// same fields. The right members may belong to different managers, so they are compared through
// their printed sums of products.
void expect_same_forest(Bddexpressionwood& copy, Bddexpressionwood& source) {
  EXPECT_EQ(copy.exp_ids, source.exp_ids);
  EXPECT_EQ(copy.nb_bdd_vars, source.nb_bdd_vars);
  EXPECT_EQ(copy.length, source.length);
  EXPECT_EQ(copy.nb_level, source.nb_level);
  for (int i = 0; i < source.nb_bdd_vars; ++i) {
    EXPECT_EQ(copy.users[i], source.users[i]);
    EXPECT_EQ(copy.late_dates[i], source.late_dates[i]);
    Bddexpression* original = source.exp_table[i];
    Bddexpression* copied = copy.exp_table[i];
    ASSERT_EQ(copied == nullptr, original == nullptr);
    if (original == nullptr) continue;
    EXPECT_NE(copied, original);
    EXPECT_EQ(copied->wood, &copy);
    EXPECT_EQ(copied->name, original->name);
    EXPECT_EQ(copied->early_date, original->early_date);
    EXPECT_EQ(copied->weight, original->weight);
    EXPECT_EQ(copied->user_type, original->user_type);
    EXPECT_EQ(copied->dependances, original->dependances);
    EXPECT_EQ(copied->bdd_var.manager_ref(), copy.manager);
    EXPECT_EQ(copied->bdd_exp.manager_ref(), copy.manager);
    std::ostringstream copied_text, original_text;
    copy.manager->Print_sop(" + ", " * ", "!", "", copied_text, copied->bdd_exp,
                            1);
    source.manager->Print_sop(" + ", " * ", "!", "", original_text,
                              original->bdd_exp, 1);
    EXPECT_EQ(copied_text.str(), original_text.str());
  }
}

// The flag makes the copy reuse the source's manager and inherit the flag. It is cleared on the
// source right after, so only the copy treats the manager as shared. Deleting the copy leaves the
// manager with its 4 variables.
TEST(WoodCopy, ASharedManagerIsNotCopied) {
  Forest forest{"x", "y", "a", "b"};
  fill(forest);
  forest.wood->common_bdd_manager = 1;
  Bddexpressionwood* copy = new Bddexpressionwood(forest.wood);
  forest.wood->common_bdd_manager = 0;
  EXPECT_EQ(copy->manager, forest.manager);
  EXPECT_EQ(copy->common_bdd_manager, 1);
  expect_same_forest(*copy, *forest.wood);
  EXPECT_EQ(copy->exp_table[2]->bdd_exp, forest.equation("a")->bdd_exp);
  delete copy;  // leaves the shared manager alone
  EXPECT_EQ(forest.manager->var_count, 4);
}

// Without the flag, the copy gets a manager of its own with the same 4 variables, and the names
// carry over: the copy's variable at index 3 is still "b".
TEST(WoodCopy, AnOwnedManagerIsCopiedAndFunctionsCarriedOver) {
  Forest forest{"x", "y", "a", "b"};
  fill(forest);
  Bddexpressionwood* copy = new Bddexpressionwood(forest.wood);
  EXPECT_NE(copy->manager, forest.manager);
  EXPECT_EQ(copy->common_bdd_manager, 0);
  EXPECT_EQ(copy->manager->var_count, 4);
  expect_same_forest(*copy, *forest.wood);
  EXPECT_EQ(copy->manager->Name_var_by_bdd(copy->exp_table[3]->bdd_var), "b");
  delete copy;
}

// Reducing the copy under x turns its a into !y, while the source's a keeps x & !y. The two are
// compared in the one shared manager.
TEST(WoodCopy, CopiesAreIndependentOfTheirSource) {
  Forest forest{"x", "y", "a", "b"};
  fill(forest);
  forest.wood->common_bdd_manager = 1;
  Bddexpressionwood copy(forest.wood);
  forest.wood->common_bdd_manager = 0;
  std::list<int> kept{1};
  copy.reduce_expressions(forest.var("x"), kept);
  EXPECT_EQ(forest.equation("a")->bdd_exp,
            forest.And(forest.var("x"), forest.Not(forest.var("y"))));
  EXPECT_EQ(copy.exp_table[2]->bdd_exp, forest.Not(forest.var("y")));
  copy.common_bdd_manager = 1;  // the source owns the manager
}

// A copy into a null forest keeps abstraction, exp_def and the reads but has no variable BDD. A
// copy into another forest takes that forest's variable "a", drops the right member and is not
// registered there.
TEST(WoodCopy, ACopyOfAnEquationForAnotherForest) {
  Forest forest{"x", "a"};
  Bddexpression* a = forest.define("a", forest.Not(forest.var("x")));
  a->abstraction = 1;
  a->exp_def = "f";
  Bddexpression nowhere(nullptr, *a);
  EXPECT_EQ(nowhere.abstraction, 1);
  EXPECT_EQ(nowhere.bdd_var.node(), nullptr);
  EXPECT_EQ(nowhere.exp_def, "f");
  EXPECT_EQ(nowhere.dependances, index_set{0});

  Forest other{"x", "a"};
  Bddexpression abstract_copy(other.wood, *a);
  EXPECT_EQ(abstract_copy.abstraction, 1);
  EXPECT_EQ(abstract_copy.bdd_var, other.var("a"));
  EXPECT_EQ(abstract_copy.bdd_exp.node(), nullptr);
  EXPECT_EQ(other.equation("a"), nullptr);
}

// Variables added to the manager after the source forest was built are covered by the copy: 4
// variables, length 4, and empty reader lists in the new slots.
TEST(WoodCopy, CoversVariablesItsSourceHasNotYetTaken) {
  Forest forest{"x", "a"};
  forest.define("a", forest.var("x"));
  forest.manager->New_var_last("y");
  forest.manager->New_var_last("z");
  Bddexpressionwood* copy = new Bddexpressionwood(forest.wood);
  EXPECT_EQ(copy->nb_bdd_vars, 4);
  EXPECT_EQ(copy->length, 4);
  EXPECT_EQ(copy->users[0], index_set{1});
  EXPECT_TRUE(copy->users[3].empty());
  delete copy;
}

// The message a capacity failure carries, or "" when none was thrown.
template <typename Action>
std::string capacity_message(Action action) {
  // Only forest_capacity_exceeded is caught, so any other exception still escapes the helper and
  // fails the test.
  try {
    action();
  } catch (const forest_capacity_exceeded& failure) {
    return failure.what();
  }
  return "";
}

// var_count is set just past forest_max_variables, so the constructor throws and names
// Bddexpression in its message. The count is set back to 0 before the manager on the stack is
// destroyed.
TEST(WoodLimits, AForestOverTooManyVariablesIsRefused) {
  vorbel_manager manager;
  manager.var_count = forest_max_variables + 1;
  EXPECT_EQ(capacity_message([&] { Bddexpressionwood wood(&manager); }),
            "in Bddexpression: Nb bdd vars reached!\nprogram aborted ...");
  manager.var_count = 0;
}

// The growth check throws before anything changes: length and count stay at 1 and 0. Its message
// names Bddexpressionwood, unlike the constructor's message.
TEST(WoodLimits, TablesThatWouldOutgrowTheLimitAreRefused) {
  vorbel_manager* manager = new vorbel_manager();
  Bddexpressionwood* wood = new Bddexpressionwood(manager);
  manager->var_count = forest_max_variables + 1;
  EXPECT_EQ(capacity_message([&] { wood->update_bdd_vars(); }),
            "in Bddexpressionwood: Nb bdd vars reached!\nprogram aborted ...");
  EXPECT_EQ(wood->length, 1);
  EXPECT_EQ(wood->nb_bdd_vars, 0);
  manager->var_count = 0;
  delete wood;
}

}  // namespace
