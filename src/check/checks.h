// The five checks of a witness circuit W against a model M, each one SAT
// call that must find no solution:
//   Reset       M's latches at reset ⇒ W's mapped latches at their reset
//   Transition  one step of M ⇒ W's mapped latches take M's next values
//   Property    W's bad output is 0 ⇒ M's bad output is 0
//   Base        W's latches at reset ⇒ W's bad output is 0
//   Step        W's bad output 0, one step of W ⇒ W's bad output 0
// W's inputs and latches that map to M (the symbols `=LIT`, or by position
// when W has no such symbol) take M's literals in the first three; the
// last two are W's own. Together they say that W simulates M and that W's
// property is inductive, so M's bad output never rises.
#pragma once

#include "check/aiger.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane_check {

enum class witness_check { reset, transition, property, base, step };

constexpr witness_check all_witness_checks[] = {
    witness_check::reset, witness_check::transition, witness_check::property,
    witness_check::base, witness_check::step};

// "Reset", "Transition", ...
const char* check_name(witness_check check);

// The model literal each witness input and latch stands for, if any.
struct witness_mapping {
  std::vector<std::optional<unsigned>> inputs;
  std::vector<std::optional<unsigned>> latches;
};

// Reads the mapping from the witness's symbols; a symbol that begins with
// `=` but is not a literal of the model is an input_error naming its line.
witness_mapping map_witness(const aiger_circuit& model,
                            const aiger_circuit& witness,
                            const std::string& witness_file);

// True when the check holds (its query has no solution).
bool check_holds(witness_check check, const aiger_circuit& model,
                 const aiger_circuit& witness, const witness_mapping& mapping);

}  // namespace orvane_check
