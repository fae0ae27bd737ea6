// The five checks of a witness circuit, through the real binary. The model
// holds an input x and three latches: a keeps its value, b takes a's, c
// takes x; all start at 0 and the bad output is b. Its property is true but
// not inductive (a state with a = 1, b = 0 is unreachable and fails in one
// step): the invariant ¬a folded in, bad' = b ∨ a, makes it inductive.
#include "check_process.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::string model =
    "aag 4 1 3 0 0 1\n"
    "2\n"
    "4 4\n"
    "6 4\n"
    "8 2\n"
    "6\n";

// The model with the invariant folded in: bad' = ¬(¬b ∧ ¬a).
std::string folded(const std::string& c_latch, const std::string& gate) {
  return "aag 5 1 3 0 1 1\n2\n4 4\n6 4\n" + c_latch + "\n11\n" + gate + "\n";
}

const std::string valid = "certificate valid\n";

// Inputs x and y; latches a and b both take x; bad = a xor b, inductive.
const std::string two_inputs =
    "aag 7 2 2 0 3 1\n2\n4\n6 2\n8 2\n15\n10 9 6\n12 8 7\n14 13 11\n";
// The same with its inputs in the other order: the latches take input 1.
const std::string swapped_inputs =
    "aag 7 2 2 0 3 1\n2\n4\n6 4\n8 4\n15\n10 9 6\n12 8 7\n14 13 11\n";

struct witness_case {
  const char* what;
  std::string model;
  std::string witness;
  std::string expected_output;
  int expected_exit;
};

void PrintTo(const witness_case& c, std::ostream* out) { *out << c.what; }

class witness_checks : public testing::TestWithParam<witness_case> {};

TEST_P(witness_checks, say_which_check_fails) {
  const witness_case& c = GetParam();
  check_folder folder;
  const check_folder::outcome outcome =
      folder.run({folder.write("model.aag", c.model),
                  folder.write("witness.aag", c.witness)});
  EXPECT_EQ(outcome.standard_output, c.expected_output) << c.what;
  EXPECT_EQ(outcome.standard_error, "") << c.what;
  EXPECT_EQ(outcome.exit_code, c.expected_exit) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    table, witness_checks,
    testing::Values(
        witness_case{"an inductive property is its own witness",
                     // two latches that both take x; bad = a xor b
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 2\n13\n8 7 4\n10 6 5\n"
                     "12 11 9\n",
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 2\n13\n8 7 4\n10 6 5\n"
                     "12 11 9\n",
                     valid, 0},
        // The Step check gives latches the property says are equal (or
        // opposite) one variable in its first frame, and only there.
        witness_case{"latches said equal that the step parts",
                     // a takes x, b takes not x; bad = a xor b
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 3\n13\n8 7 4\n10 6 5\n"
                     "12 11 9\n",
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 3\n13\n8 7 4\n10 6 5\n"
                     "12 11 9\n",
                     "certificate invalid: the Step check fails\n", 1},
        witness_case{"latches said opposite that stay so",
                     // a takes x from 0, b takes not x from 1; bad = a xnor b
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 3 1\n13\n8 6 4\n10 7 5\n"
                     "12 11 9\n",
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 3 1\n13\n8 6 4\n10 7 5\n"
                     "12 11 9\n",
                     valid, 0},
        witness_case{"latches said opposite that the step makes equal",
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 2 1\n13\n8 6 4\n10 7 5\n"
                     "12 11 9\n",
                     "aag 6 1 2 0 3 1\n2\n4 2\n6 2 1\n13\n8 6 4\n10 7 5\n"
                     "12 11 9\n",
                     "certificate invalid: the Step check fails\n", 1},
        witness_case{"gates said equal that the step parts",
                     // a takes x, b not x, c goes to 1; bad = (a and c) xor
                     // (b and c)
                     "aag 9 1 3 0 5 1\n2\n4 2\n6 3\n8 1\n19\n10 8 4\n"
                     "12 8 6\n14 13 10\n16 12 11\n18 17 15\n",
                     "aag 9 1 3 0 5 1\n2\n4 2\n6 3\n8 1\n19\n10 8 4\n"
                     "12 8 6\n14 13 10\n16 12 11\n18 17 15\n",
                     "certificate invalid: the Step check fails\n", 1},
        witness_case{"gates said equal that stay so",
                     "aag 9 1 3 0 5 1\n2\n4 2\n6 2\n8 1\n19\n10 8 4\n"
                     "12 8 6\n14 13 10\n16 12 11\n18 17 15\n",
                     "aag 9 1 3 0 5 1\n2\n4 2\n6 2\n8 1\n19\n10 8 4\n"
                     "12 8 6\n14 13 10\n16 12 11\n18 17 15\n",
                     valid, 0},
        witness_case{"the invariant folded into the bad output", model,
                     folded("8 2", "10 7 5"), valid, 0},
        witness_case{"a witness latch may start uninitialised", model,
                     folded("8 2 8", "10 7 5"), valid, 0},
        witness_case{
            "an extra latch of the witness, the others mapped by =", model,
            "aag 6 1 3 0 2 1\n2\n4 4\n6 4\n8 8\n13\n10 7 5\n"
            "12 10 9\ni0 =2\nl0 =4\nl1 =6\nl2 extra\n",
            valid, 0},
        witness_case{"a witness of its own numbering: b, then the negation "
                     "of a, which starts at 1",
                     model,
                     "aag 3 0 2 0 1 1\n2 5 0\n4 4 1\n7\n6 4 3\nl0 =6\n"
                     "l1 =5\n",
                     valid, 0},
        witness_case{"its gates in any order, in the ASCII form", model,
                     "aag 6 1 3 0 2 1\n2\n4 4\n6 4\n8 2\n13\n12 10 7\n"
                     "10 5 1\n",
                     valid, 0},
        witness_case{"inputs swapped by the mapping", two_inputs,
                     swapped_inputs + "i0 =4\ni1 =2\nl0 =6\nl1 =8\n", valid, 0},
        witness_case{"inputs swapped without a mapping", two_inputs,
                     swapped_inputs,
                     "certificate invalid: the Transition check fails\n", 1},
        witness_case{"one gate of the invariant flipped: b or not a", model,
                     folded("8 2", "10 7 4"),
                     "certificate invalid: the Base check fails\n"
                     "certificate invalid: the Step check fails\n",
                     1},
        witness_case{"a latch whose reset differs from the model's", model,
                     folded("8 2 1", "10 7 5"),
                     "certificate invalid: the Reset check fails\n", 1},
        witness_case{"a model latch left uninitialised that the witness "
                     "starts at 0",
                     "aag 4 1 3 0 0 1\n2\n4 4\n6 4\n8 2 8\n6\n",
                     folded("8 2", "10 7 5"),
                     "certificate invalid: the Reset check fails\n", 1},
        witness_case{"a latch whose next state differs from the model's", model,
                     folded("8 3", "10 7 5"),
                     "certificate invalid: the Transition check fails\n", 1},
        witness_case{"a weaker property: only a is bad", model,
                     "aag 4 1 3 0 0 1\n2\n4 4\n6 4\n8 2\n4\n",
                     "certificate invalid: the Property check fails\n", 1},
        witness_case{"a property that is not inductive: the model itself",
                     model, model,
                     "certificate invalid: the Step check fails\n", 1},
        witness_case{"a mapping to the wrong latch", model,
                     "aag 3 0 2 0 1 1\n2 5 0\n4 4 1\n7\n6 4 3\nl0 =8\n"
                     "l1 =5\n",
                     "certificate invalid: the Transition check fails\n"
                     "certificate invalid: the Property check fails\n",
                     1}));

TEST(witness_mapping, a_symbol_that_names_no_model_literal_is_unreadable) {
  check_folder folder;
  folder.write("model.aag", model);
  for (const std::string name : {"=10", "=", "=4x", "=-2"}) {
    folder.write("witness.aag",
                 folded("8 2", "10 7 5") + "i0 =2\nl0 " + name + "\n");
    const check_folder::outcome outcome =
        folder.run({"model.aag", "witness.aag"});
    EXPECT_EQ(outcome.standard_error,
              "witness.aag:9: the mapping '" + name +
                  "' names no literal of the model (0 to 9)\n");
    EXPECT_EQ(outcome.standard_output, "");
    EXPECT_EQ(outcome.exit_code, 2);
  }
}

}  // namespace

// The model above and its folded witness written by berkeley-abc in binary
// AIGER (its latch names are the mapping), and the witness with one gate
// flipped.
TEST(witness_checks, binary_files_written_by_berkeley_abc) {
  check_folder folder;
  folder.write("hold.aig", fixture("hold.aig"));
  const check_folder::outcome valid_outcome = folder.run(
      {"hold.aig", folder.write("w.aig", fixture("hold_witness.aig"))});
  EXPECT_EQ(valid_outcome.standard_output, valid);
  EXPECT_EQ(valid_outcome.exit_code, 0);

  const check_folder::outcome flipped = folder.run(
      {"hold.aig", folder.write("f.aig", fixture("hold_witness_flipped.aig"))});
  EXPECT_EQ(flipped.standard_output,
            "certificate invalid: the Base check fails\n"
            "certificate invalid: the Step check fails\n");
  EXPECT_EQ(flipped.exit_code, 1);
}

// A proof by induction over two steps, made a witness by extra latches
// that hold the previous state (fixtures/hold_witness_two_steps.blif); the
// model's property is not inductive over one step. Without its condition
// on the state before any step, the witness admits unreachable states.
TEST(witness_checks, two_step_induction_through_extra_latches) {
  check_folder folder;
  folder.write("hold.aig", fixture("hold.aig"));
  const check_folder::outcome proof = folder.run(
      {"hold.aig",
       folder.write("w.aig", fixture("hold_witness_two_steps.aig"))});
  EXPECT_EQ(proof.standard_output, valid);
  EXPECT_EQ(proof.exit_code, 0);

  const check_folder::outcome unanchored = folder.run(
      {"hold.aig",
       folder.write("u.aig",
                    fixture("hold_witness_two_steps_unanchored.aig"))});
  EXPECT_EQ(unanchored.standard_output,
            "certificate invalid: the Step check fails\n");
  EXPECT_EQ(unanchored.exit_code, 1);
}

// A proof made by another tool: berkeley-abc's miter of two shipped
// examples that are equivalent, and its pdr invariant folded into the
// miter's bad output (fixtures/make_fixtures); without one of the
// invariant's clauses the rest is no longer inductive.
TEST(witness_checks, the_invariant_of_berkeley_abc_pdr) {
  check_folder folder;
  folder.write("miter.aig", fixture("controller_miter.aig"));
  const check_folder::outcome proof = folder.run(
      {"miter.aig", folder.write("w.aig", fixture("controller_witness.aig"))});
  EXPECT_EQ(proof.standard_output, valid);
  EXPECT_EQ(proof.exit_code, 0);

  const check_folder::outcome weaker =
      folder.run({"miter.aig",
                  folder.write("weaker.aig", fixture("controller_witness_weaker"
                                                     ".aig"))});
  EXPECT_EQ(weaker.standard_output,
            "certificate invalid: the Step check fails\n");
  EXPECT_EQ(weaker.exit_code, 1);

  const check_folder::outcome miter = folder.run({"miter.aig", "miter.aig"});
  EXPECT_EQ(miter.standard_output,
            "certificate invalid: the Step check fails\n");
}
