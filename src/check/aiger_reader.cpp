// The AIGER reader: header, inputs, latches, outputs, bad literals, AND
// gates (ASCII lines, or the binary deltas), symbol table, comment. Every
// fault is an input_error naming the line, counted as one plus the line
// feeds before the fault, in the binary part too. Nothing is taken on
// trust: literals stay within the header's range, each variable is defined
// once, every literal read is defined, gates form no cycle.
#include "check/aiger.h"

#include <cstdint>
#include <limits>

namespace orvane_check {
namespace {

// How a variable came to be defined; none marks one still undefined, which check_uses reports when
// a literal reads it.
enum class definition : uint8_t { none, input, latch, gate };

// One reader makes one pass over the bytes, with position_ and line_ advancing together; read()
// moves the circuit out at its end.
class aiger_reader {
public:
  aiger_reader(const std::string& bytes, const std::string& file_name)
      : bytes_(bytes), file_(file_name) {}

  aiger_circuit read();

private:
  // Every fault names the current line_, so methods that report an earlier line (binary_gate,
  // check_uses, order_gates) set line_ back before failing.
  [[noreturn]] void fail(const std::string& what) const {
    throw input_error(file_, line_, what);
  }
  bool at_end() const { return position_ >= bytes_.size(); }
  // Reads with no bound check: each caller tests at_end first.
  char peek() const { return bytes_[position_]; }
  // Counting every line feed keeps line numbers right in the binary part too, where a delta byte
  // of value 10 also counts as a line.
  void skip() {
    if (bytes_[position_++] == '\n') ++line_;
  }

  unsigned number(const char* what);
  void space(const char* before);
  void line_end(const char* after);
  bool another_number_on_line();

  void header();
  void input_line();
  void latch_line(unsigned index);
  unsigned output_literal(const char* what);
  void ascii_gate();
  void binary_gate(unsigned index);
  unsigned binary_delta(unsigned gate);
  void symbol_table();
  void define(unsigned literal, definition kind, const char* what);
  void check_range(unsigned literal, const char* what);
  void check_uses();
  void order_gates();

  const std::string& bytes_;
  const std::string& file_;
  size_t position_ = 0;
  unsigned line_ = 1;

  bool binary_ = false;
  unsigned inputs_ = 0, latches_ = 0, outputs_ = 0, gates_ = 0, bad_ = 0;
  aiger_circuit circuit_;
  // Indexed by variable, 0 to M; sized by header once M is known.
  std::vector<definition> defined_;
  // Literals read before their variable may be defined (ASCII gates may
  // come in any order), checked once the gates are read.
  struct use {
    unsigned literal;
    unsigned line;
  };
  std::vector<use> uses_;
  // The line of each ASCII gate, indexed like circuit_.gates as read, before order_gates reorders
  // them; it names the line of a cycle.
  std::vector<unsigned> gate_lines_;
};

// Digits accumulate in 64 bits and fail as soon as the value passes the unsigned maximum, so
// "4294967296" fails on its last digit instead of wrapping. There is no sign, and leading zeros
// are accepted.
unsigned aiger_reader::number(const char* what) {
  if (at_end()) fail(std::string("the file ends where ") + what + " belongs");
  if (peek() < '0' || peek() > '9')
    fail(std::string("expected ") + what + ", a number");
  uint64_t value = 0;
  while (!at_end() && peek() >= '0' && peek() <= '9') {
    value = value * 10 + static_cast<unsigned>(peek() - '0');
    if (value > std::numeric_limits<unsigned>::max())
      fail(std::string(what) + " is too large");
    skip();
  }
  return static_cast<unsigned>(value);
}

// Exactly one space: a second one then fails in number as a non-digit.
void aiger_reader::space(const char* before) {
  if (at_end() || peek() != ' ')
    fail(std::string("expected one space before ") + before);
  skip();
}

// The end of the file also ends a line: what must follow is then missed
// where it belongs.
void aiger_reader::line_end(const char* after) {
  if (at_end()) return;
  if (peek() != '\n') fail(std::string("unexpected text after ") + after);
  skip();
}

// A space means an optional field follows; a line feed or the file's end is left to the caller's
// line_end.
bool aiger_reader::another_number_on_line() {
  if (at_end() || peek() != ' ') return false;
  skip();
  return true;
}

void aiger_reader::header() {
  if (at_end()) fail("the file is empty");
  // A file shorter than three bytes yields a shorter string and fails the magic check.
  const std::string magic = bytes_.substr(0, 3);
  if (magic != "aig" && magic != "aag")
    fail("not an AIGER file: the header must begin with aig or aag");
  binary_ = magic == "aig";
  position_ = 3;
  const char* names[] = {"M", "I", "L", "O", "A", "B", "C", "J", "F"};
  unsigned counts[9] = {};
  // M, I, L, O and A are required, each after one space.
  for (unsigned k = 0; k < 5; ++k) {
    space(names[k]);
    counts[k] = number(names[k]);
  }
  // B, C, J and F are read in order while a space follows: "aag 3 2 0 1 0 1" sets B = 1 and leaves
  // C, J and F at 0.
  for (unsigned k = 5; k < 9 && another_number_on_line(); ++k)
    counts[k] = number(names[k]);
  const unsigned m = counts[0];
  inputs_ = counts[1];
  latches_ = counts[2];
  outputs_ = counts[3];
  gates_ = counts[4];
  bad_ = counts[5];
  // M is bounded before defined_ is sized from it.
  if (m > max_aiger_variable)
    fail("M = " + std::to_string(m) + " is more variables than the " +
         std::to_string(max_aiger_variable) + " this checker takes");
  // Summed in 64 bits, so large counts cannot wrap below M.
  const uint64_t defined = uint64_t{inputs_} + latches_ + gates_;
  if (defined > m)
    fail("M = " + std::to_string(m) +
         " is smaller than I + L + A = " + std::to_string(defined));
  // Binary AIGER numbers inputs, then latches, then gates with no literals in the file, so the
  // variables must fill 1 to M exactly.
  if (binary_ && defined != m)
    fail("M = " + std::to_string(m) + " differs from I + L + A = " +
         std::to_string(defined) + ", as binary AIGER needs");
  if (counts[6] > 0) fail("invariant constraints (C > 0) are not supported");
  if (counts[7] > 0) fail("justice properties (J > 0) are not supported");
  if (counts[8] > 0) fail("fairness properties (F > 0) are not supported");
  if (bad_ > 1)
    fail("several bad properties (B = " + std::to_string(bad_) +
         "); one is supported");
  // Without B, the single output serves as the bad property; read() takes outputs[0].
  if (bad_ == 0 && outputs_ != 1)
    fail("no bad property: B = 0 and O = " + std::to_string(outputs_) +
         " (without B the single output is the bad property)");
  line_end("the header");
  circuit_.max_variable = m;
  defined_.assign(size_t{m} + 1, definition::none);
}

void aiger_reader::check_range(unsigned literal, const char* what) {
  // The largest literal accepted is 2M + 1, the negation of variable M.
  if (literal / 2 > circuit_.max_variable)
    fail(std::string(what) + " " + std::to_string(literal) +
         " is out of range (M = " + std::to_string(circuit_.max_variable) +
         ")");
}

void aiger_reader::define(unsigned literal, definition kind, const char* what) {
  // The range check comes first, so defined_ is never indexed past M.
  check_range(literal, what);
  if (literal % 2 != 0)
    fail(std::string(what) + " " + std::to_string(literal) + " is odd");
  if (literal < 2)
    fail(std::string(what) + " " + std::to_string(literal) + " is a constant");
  if (defined_[literal / 2] != definition::none)
    fail("variable " + std::to_string(literal / 2) + " is defined twice");
  defined_[literal / 2] = kind;
}

void aiger_reader::input_line() {
  const unsigned literal = number("an input literal");
  define(literal, definition::input, "input literal");
  line_end("the input literal");
  circuit_.inputs.push_back(literal);
}

void aiger_reader::latch_line(unsigned index) {
  aiger_latch latch;
  if (binary_) {
    // In binary, latches follow the inputs: with I = 2, latch 0 is literal 6.
    latch.literal = 2 * (inputs_ + index + 1);
  } else {
    latch.literal = number("a latch literal");
    space("the latch's next-state literal");
  }
  define(latch.literal, definition::latch, "latch literal");
  latch.next = number("the latch's next-state literal");
  check_range(latch.next, "next-state literal");
  // The next state may read a gate defined later, so it is kept for check_uses.
  uses_.push_back({latch.next, line_});
  if (another_number_on_line()) {
    latch.reset = number("the latch's reset");
    // A reset equal to the latch's own literal marks it uninitialised; with no reset field it
    // stays 0.
    if (latch.reset > 1 && latch.reset != latch.literal)
      fail("latch reset " + std::to_string(latch.reset) +
           " is neither 0, 1 nor the latch's own literal " +
           std::to_string(latch.literal));
  }
  line_end("the latch line");
  circuit_.latches.push_back(latch);
}

unsigned aiger_reader::output_literal(const char* what) {
  const unsigned literal =
      number(what[0] == 'o' ? "an output literal" : "the bad literal");
  check_range(literal, what);
  // Outputs may read gates not yet read, so the check is deferred.
  uses_.push_back({literal, line_});
  line_end(what);
  return literal;
}

void aiger_reader::ascii_gate() {
  aiger_gate gate;
  gate.lhs = number("an AND gate literal");
  define(gate.lhs, definition::gate, "AND gate literal");
  space("the gate's first input");
  gate.rhs0 = number("the gate's first input");
  check_range(gate.rhs0, "gate input");
  space("the gate's second input");
  gate.rhs1 = number("the gate's second input");
  check_range(gate.rhs1, "gate input");
  // Recorded before line_end advances line_, so each use carries the gate's own line.
  uses_.push_back({gate.rhs0, line_});
  uses_.push_back({gate.rhs1, line_});
  gate_lines_.push_back(line_);
  line_end("the AND gate");
  circuit_.gates.push_back(gate);
}

unsigned aiger_reader::binary_delta(unsigned gate) {
  uint64_t value = 0;
  // Seven bits per byte, lowest first, a set high bit meaning more follow: bytes 0x82 0x01 give 2
  // + (1 << 7) = 130.
  for (unsigned shift = 0;; shift += 7) {
    if (at_end()) fail("the file ends inside AND gate " + std::to_string(gate));
    const auto byte = static_cast<unsigned char>(peek());
    skip();
    // A sixth byte fails, so at most 35 bits are gathered and the unsigned bound below is tested
    // on a 64-bit value.
    if (shift > 28)
      fail("AND gate " + std::to_string(gate) + " has a delta too large");
    value |= uint64_t{byte & 0x7fu} << shift;
    if ((byte & 0x80) == 0) break;
  }
  if (value > std::numeric_limits<unsigned>::max())
    fail("AND gate " + std::to_string(gate) + " has a delta too large");
  return static_cast<unsigned>(value);
}

void aiger_reader::binary_gate(unsigned index) {
  aiger_gate gate;
  gate.lhs = 2 * (inputs_ + latches_ + index + 1);
  const unsigned first_line = line_;
  const unsigned delta0 = binary_delta(index);
  const unsigned delta1 = binary_delta(index);
  // delta0 >= 1 puts rhs0 below lhs; delta0 <= lhs and delta1 <= lhs - delta0 keep both inputs
  // nonnegative with rhs1 <= rhs0. With lhs 10 and deltas 4 and 2, the inputs are 6 and 4. As
  // every input lies below its gate, binary gates form no cycle and need no ordering.
  if (delta0 == 0 || delta0 > gate.lhs || delta1 > gate.lhs - delta0) {
    // The deltas may have passed line-feed bytes, so the fault names the line where the gate
    // began.
    line_ = first_line;
    fail("AND gate " + std::to_string(index) + " (literal " +
         std::to_string(gate.lhs) +
         ") is out of order: its inputs must be below it, the first not "
         "below the second");
  }
  gate.rhs0 = gate.lhs - delta0;
  gate.rhs1 = gate.rhs0 - delta1;
  // Set directly: the implicit literal is in range and no input, latch or earlier gate has it.
  defined_[gate.lhs / 2] = definition::gate;
  circuit_.gates.push_back(gate);
}

void aiger_reader::symbol_table() {
  circuit_.input_symbols.resize(inputs_);
  circuit_.latch_symbols.resize(latches_);
  while (!at_end()) {
    const char kind = peek();
    // Only a lone 'c' on its line starts the comment; a 'c' followed by other text fails the kind
    // check below.
    if (kind == 'c' &&
        (position_ + 1 == bytes_.size() || bytes_[position_ + 1] == '\n'))
      return;  // the comment section: free text to the end
    if (kind != 'i' && kind != 'l' && kind != 'o' && kind != 'b')
      fail("bad symbol line: expected i, l, o or b and an index, or c");
    skip();
    const unsigned index = number("the symbol's index");
    // Indices of o and b names are bounded too, though only input and latch names are kept.
    const unsigned count = kind == 'i'   ? inputs_
                           : kind == 'l' ? latches_
                           : kind == 'o' ? outputs_
                                         : bad_;
    if (index >= count)
      fail(std::string("bad symbol line: ") + kind + std::to_string(index) +
           " names no " +
           (kind == 'i'   ? "input"
            : kind == 'l' ? "latch"
            : kind == 'o' ? "output"
                          : "bad property"));
    space("the symbol's name");
    // The name runs to the line feed or the file's end, spaces included.
    const size_t end = bytes_.find('\n', position_);
    const std::string name =
        bytes_.substr(position_, end == std::string::npos ? std::string::npos
                                                          : end - position_);
    if (name.empty()) fail("bad symbol line: the name is empty");
    aiger_symbol symbol{name, line_};
    if (kind == 'i' || kind == 'l') {
      aiger_symbol& slot = kind == 'i' ? circuit_.input_symbols[index]
                                       : circuit_.latch_symbols[index];
      if (slot.line != 0)
        fail(std::string("bad symbol line: a second name for ") + kind +
             std::to_string(index));
      slot = symbol;
    }
    // Steps past the name by hand (it holds no line feed), then skip counts the line feed after
    // it.
    position_ += name.size();
    if (!at_end()) skip();
  }
}

void aiger_reader::check_uses() {
  for (const use& u : uses_)
    if (u.literal >= 2 && defined_[u.literal / 2] == definition::none) {
      line_ = u.line;
      fail("literal " + std::to_string(u.literal) + " reads variable " +
           std::to_string(u.literal / 2) +
           ", which no input, latch or gate defines");
    }
}

// ASCII gates may come in any order: a depth-first walk puts each gate after
// the gates it reads, and a gate met again while its own walk is open is a
// cycle.
void aiger_reader::order_gates() {
  // Emptied and refilled in the order the walk finishes gates, so each gate follows those it
  // reads.
  const std::vector<aiger_gate> gates = std::move(circuit_.gates);
  circuit_.gates.clear();
  std::vector<unsigned> gate_of(defined_.size(), 0);
  for (unsigned k = 0; k < gates.size(); ++k) gate_of[gates[k].lhs / 2] = k;
  enum : uint8_t { unseen, open, done };
  std::vector<uint8_t> state(gates.size(), unseen);
  std::vector<std::pair<unsigned, unsigned>> stack;  // gate, inputs visited
  for (unsigned root = 0; root < gates.size(); ++root) {
    if (state[root] != unseen) continue;
    stack.push_back({root, 0});
    state[root] = open;
    while (!stack.empty()) {
      auto& [gate, visited] = stack.back();
      if (visited == 2) {
        state[gate] = done;
        circuit_.gates.push_back(gates[gate]);
        stack.pop_back();
        continue;
      }
      // The count rises before the input is followed, so the frame moves on even when the input
      // needs no visit; halving drops the negation bit.
      const unsigned input =
          (visited++ == 0 ? gates[gate].rhs0 : gates[gate].rhs1) / 2;
      // Inputs, latches and the constant variable need no ordering.
      if (defined_[input] != definition::gate) continue;
      const unsigned next = gate_of[input];
      // An open gate is still on the stack, so reaching it again closes a cycle; a gate reading
      // itself is caught the same way.
      if (state[next] == open) {
        line_ = gate_lines_[next];
        fail("the AND gates form a cycle through variable " +
             std::to_string(input));
      }
      // Done gates are already placed and are not walked again.
      if (state[next] == unseen) {
        state[next] = open;
        stack.push_back({next, 0});
      }
    }
  }
}

aiger_circuit aiger_reader::read() {
  header();
  if (!binary_)
    for (unsigned k = 0; k < inputs_; ++k) input_line();
  else
    for (unsigned k = 0; k < inputs_; ++k) {
      circuit_.inputs.push_back(2 * (k + 1));
      defined_[k + 1] = definition::input;
    }
  for (unsigned k = 0; k < latches_; ++k) latch_line(k);
  for (unsigned k = 0; k < outputs_; ++k)
    circuit_.outputs.push_back(output_literal("output literal"));
  // bad_ is 0 or 1 here; with 0, header required O = 1, so outputs[0] exists.
  if (bad_ == 1)
    circuit_.bad = output_literal("bad literal");
  else
    circuit_.bad = circuit_.outputs[0];
  for (unsigned k = 0; k < gates_; ++k) {
    if (binary_)
      binary_gate(k);
    else
      ascii_gate();
  }
  // check_uses and order_gates move line_ only to report a fault; the symbol table counts on from
  // the end of the gates.
  const unsigned end_line = line_;
  check_uses();
  if (!binary_) order_gates();
  line_ = end_line;
  symbol_table();
  return std::move(circuit_);
}

}  // namespace

aiger_circuit read_aiger(const std::string& bytes,
                         const std::string& file_name) {
  // A fresh reader per call holds the bytes and name by reference only while it reads.
  return aiger_reader(bytes, file_name).read();
}

}  // namespace orvane_check
