// How a witness's inputs and latches stand for the model's: the symbols
// that begin with `=` name a model literal; a witness without any such
// symbol shares its first inputs and latches with the model's, in order.
#include "check/checks.h"

namespace orvane_check {
namespace {

// A symbol maps only when its name starts with '='; an empty name never maps.
bool maps(const aiger_symbol& symbol) {
  return !symbol.name.empty() && symbol.name[0] == '=';
}

// Returns nothing for a symbol without '=', which leaves that entry unmapped. Otherwise the text
// after '=' must be 1 to 10 decimal digits naming a literal from 0 to 2 * max_variable + 1. For
// example, with max_variable 5, "=0" to "=11" are accepted, while "=12", "=" or "=x" throw
// input_error at the symbol's line.
std::optional<unsigned> mapped_literal(const aiger_symbol& symbol,
                                       const aiger_circuit& model,
                                       const std::string& witness_file) {
  if (!maps(symbol)) return std::nullopt;
  const std::string digits = symbol.name.substr(1);
  // The 10-digit cap keeps std::stoull from failing with out_of_range on very long digit strings.
  const bool number =
      !digits.empty() && digits.size() <= 10 &&
      digits.find_first_not_of("0123456789") == std::string::npos;
  // The bound is computed in unsigned long long, so 2 * max_variable + 1 cannot wrap around.
  if (!number || std::stoull(digits) > 2ull * model.max_variable + 1)
    throw input_error(witness_file, symbol.line,
                      "the mapping '" + symbol.name +
                          "' names no literal of the model (0 to " +
                          std::to_string(2ull * model.max_variable + 1) + ")");
  return static_cast<unsigned>(std::stoul(digits));
}

}  // namespace

witness_mapping map_witness(const aiger_circuit& model,
                            const aiger_circuit& witness,
                            const std::string& witness_file) {
  witness_mapping mapping;
  mapping.inputs.resize(witness.inputs.size());
  mapping.latches.resize(witness.latches.size());
  // One '=' symbol among the inputs or latches is enough to switch the whole witness to explicit
  // mapping.
  bool any_mapping = false;
  for (const aiger_symbol& symbol : witness.input_symbols)
    any_mapping = any_mapping || maps(symbol);
  for (const aiger_symbol& symbol : witness.latch_symbols)
    any_mapping = any_mapping || maps(symbol);

  // In positional sharing, witness input k stands for model input k. Witness entries past the
  // model's count keep their default value.
  if (!any_mapping) {
    for (size_t k = 0; k < mapping.inputs.size() && k < model.inputs.size();
         ++k)
      mapping.inputs[k] = model.inputs[k];
    for (size_t k = 0; k < mapping.latches.size() && k < model.latches.size();
         ++k)
      mapping.latches[k] = model.latches[k].literal;
    return mapping;
  }
  // Each input's symbol is read at the same index as the input, and each symbol gets its own
  // literal or none.
  for (size_t k = 0; k < mapping.inputs.size(); ++k)
    mapping.inputs[k] =
        mapped_literal(witness.input_symbols[k], model, witness_file);
  for (size_t k = 0; k < mapping.latches.size(); ++k)
    mapping.latches[k] =
        mapped_literal(witness.latch_symbols[k], model, witness_file);
  return mapping;
}

}  // namespace orvane_check
