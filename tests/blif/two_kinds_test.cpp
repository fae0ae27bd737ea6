// Signals of two kinds: registers that drive outputs of their own name,
// latches fed straight from an input, a register, an output or a signal
// that feeds another latch. The automaton keeps one variable per signal and
// its equations compute the circuit's next state and outputs, checked on
// every value of the registers and inputs.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bdd_value.h"
#include "blif_reading.h"

namespace {

// The value of every variable of `automaton` whose registers and inputs
// have the given values, equations evaluated through the forest.
class signal_values {
public:
  signal_values(b_automaton* automaton,
                const std::map<std::string, bool>& free_values)
      : automaton_(automaton),
        values_(automaton->wood->Nb_bdd_vars()),
        known_(automaton->wood->Nb_bdd_vars(), false) {
    vorbel_manager* manager = automaton->manager_associe();
    for (const auto& [name, value] : free_values) {
      const long index = manager->Index_var_by_name(name);
      values_.at(index) = value;
      known_.at(index) = true;
    }
  }

  bool of(long index) {
    if (known_.at(index)) return values_[index];
    Bddexpression* equation = automaton_->wood->Exp_table()[index];
    if (equation == nullptr) ADD_FAILURE() << "no value for variable " << index;
    for (long read : equation->dependances) of(read);
    values_[index] = bdd_value(equation->bdd_exp, values_);
    known_[index] = true;
    return values_[index];
  }

private:
  b_automaton* automaton_;
  std::vector<bool> values_;
  std::vector<bool> known_;
};

// Registers r, q, s, t, u, w; inputs a, b; outputs f, q.
//   next r = a        (an input)
//   next q = q        (a register that is also an output, fed by itself)
//   next s = r        (a shift register)
//   next t = f        (an output)
//   next u = n, next w = n, n = a & b   (one signal, two latches)
//   f = r | (s & t), q = the register q
const char* const two_kinds_circuit =
    ".model two_kinds\n"
    ".inputs a b\n"
    ".outputs q f\n"
    ".latch a r 0\n"
    ".latch q q 1\n"
    ".latch r s 0\n"
    ".latch f t 1\n"
    ".latch n u 0\n"
    ".latch n w 1\n"
    ".names a b n\n"
    "11 1\n"
    ".names r s t f\n"
    "1-- 1\n"
    "-11 1\n"
    ".end\n";

TEST(TwoKinds, KeepsTheLayoutAndTheUsersNames) {
  const blif_reading reading = read_blif_text(two_kinds_circuit);
  ASSERT_EQ(reading.status, 0) << reading.errors;
  b_automaton* automaton = reading.reader->automaton.get();
  EXPECT_EQ(automaton->state_var_names,
            (std::vector<std::string>{"r", "q#reg1", "s", "t", "u", "w"}));
  EXPECT_EQ(automaton->next_state_var_names,
            (std::vector<std::string>{"a#next0", "q#next1", "r#next2",
                                      "f#next3", "n", "n#next5"}));
  EXPECT_EQ(automaton->input_names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(automaton->output_names, (std::vector<std::string>{"f", "q"}));
  EXPECT_EQ(automaton->wood->Nb_bdd_vars(), 16);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(automaton->valeur_initiale_state_var(k), k % 2)
        << "register " << k;
  EXPECT_EQ(reading.errors.find("not a register"), std::string::npos);
}

TEST(TwoKinds, EquationsComputeTheNextStateAndTheOutputs) {
  const blif_reading reading = read_blif_text(two_kinds_circuit);
  ASSERT_EQ(reading.status, 0) << reading.errors;
  b_automaton* automaton = reading.reader->automaton.get();
  const signal_layout layout = automaton->layout();
  const std::vector<std::string> free_names{"r", "q#reg1", "s", "t",
                                            "u", "w",      "a", "b"};
  for (unsigned assignment = 0; assignment < (1u << free_names.size());
       ++assignment) {
    std::map<std::string, bool> given;
    for (std::size_t i = 0; i < free_names.size(); ++i)
      given[free_names[i]] = (assignment >> i) & 1;
    signal_values values(automaton, given);
    const bool r = given["r"], q = given["q#reg1"], s = given["s"],
               t = given["t"];
    const bool a = given["a"], b = given["b"];
    const bool f = r || (s && t);
    const std::vector<bool> next_state{a, q, r, f, a && b, a && b};
    for (int k = 0; k < layout.states; ++k)
      EXPECT_EQ(values.of(layout.next(k)), next_state[k])
          << "register " << k << " at " << assignment;
    EXPECT_EQ(values.of(layout.output(0)), f) << "output f at " << assignment;
    EXPECT_EQ(values.of(layout.output(1)), q) << "output q at " << assignment;
  }
}

TEST(TwoKinds, NextStateAndOutputEquationsAreKept) {
  const blif_reading reading = read_blif_text(two_kinds_circuit);
  b_automaton* automaton = reading.reader->automaton.get();
  Bddexpression** table = automaton->wood->Exp_table();
  for (int index = 6; index < 12; ++index)
    EXPECT_EQ(table[index]->user_type, 1) << index;
  for (int index = 14; index < 16; ++index)
    EXPECT_EQ(table[index]->user_type, 1) << index;
}

TEST(TwoKinds, AnInputThatIsARegisterIsRefused) {
  const blif_reading reading =
      read_blif_text(".model m\n.inputs q\n.latch q q 0\n.end\n");
  EXPECT_EQ(reading.status, blif_refused);
  EXPECT_EQ(reading.errors,
            "preparsing file ...\n"
            "PARSING ERROR: sets of inputs and registers are not exclusive !\n"
            " --> Found Signal(s): {q}\n\n"
            "preparsing of blif file failed ! aborting ...\n");
}

}  // namespace
