// The renumbering into AIGER's order, then header, latches, bad literal,
// the gates as delta bytes, symbols and comment.
#include "certify/aiger_writer.h"

#include <utility>

namespace {

// Unsigned number in 7-bit groups, low group first, the high bit set when
// another group follows.
void write_delta(std::ostream& out, uint32_t value) {
  // For example, 300 (0x12C) is written as the bytes 0xAC, 0x02.
  while (value >= 0x80) {
    out.put(static_cast<char>((value & 0x7f) | 0x80));
    value >>= 7;
  }
  out.put(static_cast<char>(value));
}

// Names hold no line end in a symbol table: one is written as a blank.
std::string symbol_text(std::string name) {
  for (char& c : name)
    if (c == '\n' || c == '\r') c = ' ';
  return name;
}

}  // namespace

void write_binary_aiger(std::ostream& out, const aig& circuit,
                        const aiger_symbols& symbols) {
  const uint32_t inputs = circuit.input_count();
  const uint32_t latches = circuit.latch_count();
  std::vector<uint32_t> variable(circuit.node_count(), 0);
  for (uint32_t i = 0; i < inputs; ++i) variable[circuit.input_node(i)] = i + 1;
  for (uint32_t l = 0; l < latches; ++l)
    variable[circuit.latch_node(l)] = inputs + l + 1;
  uint32_t next_variable = inputs + latches + 1;
  std::vector<uint32_t> gates;
  for (uint32_t n = 1; n < circuit.node_count(); ++n)
    if (circuit.node_kind(n) == aig::kind::conjunction) {
      variable[n] = next_variable++;
      gates.push_back(n);
    }
  auto literal = [&](aig_lit l) {
    // An AIGER literal is twice the variable plus 1 when negated.
    return 2 * variable[aig_node(l)] + (aig_negated(l) ? 1 : 0);
  };

  const uint32_t largest = next_variable - 1;
  // The header's fields are the largest variable, inputs, latches, 0 outputs, gates and 1
  // bad-state property.
  out << "aig " << largest << ' ' << inputs << ' ' << latches << " 0 "
      << gates.size() << " 1\n";
  for (uint32_t l = 0; l < latches; ++l) {
    out << literal(circuit.next(l));
    switch (circuit.start(l)) {
      case latch_start::zero: break;
      case latch_start::one: out << " 1"; break;
      case latch_start::free:
        // A free latch gets its own literal as reset value, which AIGER reads as uninitialised.
        out << ' ' << literal(aig_literal(circuit.latch_node(l), false));
        break;
    }
    out << '\n';
  }
  out << literal(circuit.bad) << '\n';
  for (uint32_t n : gates) {
    const uint32_t lhs = 2 * variable[n];
    uint32_t rhs0 = literal(circuit.fanin0(n));
    uint32_t rhs1 = literal(circuit.fanin1(n));
    // The binary form needs lhs > rhs0 >= rhs1, so the fanins are ordered. The deltas stay
    // positive because each gate is numbered after its fanins.
    if (rhs0 < rhs1) std::swap(rhs0, rhs1);
    write_delta(out, lhs - rhs0);
    write_delta(out, rhs0 - rhs1);
  }
  for (uint32_t i = 0; i < inputs && i < symbols.inputs.size(); ++i)
    if (!symbols.inputs[i].empty())
      out << 'i' << i << ' ' << symbol_text(symbols.inputs[i]) << '\n';
  for (uint32_t l = 0; l < latches && l < symbols.latches.size(); ++l)
    if (!symbols.latches[l].empty())
      out << 'l' << l << ' ' << symbol_text(symbols.latches[l]) << '\n';
  if (!symbols.bad.empty()) out << "b0 " << symbol_text(symbols.bad) << '\n';
  // The comment section follows a line holding only "c".
  if (!symbols.comment.empty()) out << "c\n" << symbols.comment << '\n';
}
