// The AIGER circuits orvane-check reads: a model, or a witness circuit that
// claims to simulate it. One bad-state literal (B = 1, or the single output
// of the older style), no constraints, justice or fairness properties.
// Literals keep the file's numbering; the gates are held in an order where
// every gate comes after the gates it reads, whatever order the file had.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane_check {

// An unreadable input: the file, the line and what is wrong with it.
class input_error : public std::runtime_error {
public:
  input_error(const std::string& file, unsigned line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
  // A file that cannot be opened or read at all has no line.
  explicit input_error(const std::string& what) : std::runtime_error(what) {}
};

struct aiger_latch {
  unsigned literal = 0;
  unsigned next = 0;
  // 0, 1, or the latch's own literal when it starts uninitialised.
  unsigned reset = 0;
};

struct aiger_gate {
  unsigned lhs = 0;
  unsigned rhs0 = 0;
  unsigned rhs1 = 0;
};

// A name of the symbol table and the line it stands on.
struct aiger_symbol {
  std::string name;
  unsigned line = 0;
};

struct aiger_circuit {
  unsigned max_variable = 0;
  std::vector<unsigned> inputs;
  std::vector<aiger_latch> latches;
  std::vector<unsigned> outputs;
  unsigned bad = 0;
  std::vector<aiger_gate> gates;
  // Indexed like inputs and latches; an empty name where the file gives none.
  std::vector<aiger_symbol> input_symbols;
  std::vector<aiger_symbol> latch_symbols;

  bool uninitialised(const aiger_latch& latch) const {
    return latch.reset == latch.literal;
  }
};

// The largest variable index the reader accepts, so that no header can ask
// for more memory than a checker should take.
constexpr unsigned max_aiger_variable = 1u << 24;

// Reads binary (`aig`) or ASCII (`aag`) AIGER from the bytes of a file;
// file_name only names it in errors. Throws input_error.
aiger_circuit read_aiger(const std::string& bytes,
                         const std::string& file_name);

}  // namespace orvane_check
