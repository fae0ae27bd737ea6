// The trace reader and the three-valued replay of a trace on a model
// (see trace.h).
#include "check/trace.h"

#include <cstdint>

namespace orvane_check {
namespace {

// Splits off the next line; false at the end of the bytes.
bool next_line(const std::string& bytes, size_t& position, std::string& line) {
  // A final newline yields no empty last line. In "1\nb0\n", the position reaches the size after
  // "b0", and the next call returns false.
  if (position >= bytes.size()) return false;
  const size_t end = bytes.find('\n', position);
  line = bytes.substr(
      position, end == std::string::npos ? std::string::npos : end - position);
  position = end == std::string::npos ? bytes.size() : end + 1;
  return true;
}

// An empty line passes, which fits a model with no latches or no inputs.
void check_values(const std::string& line, const std::string& file_name,
                  unsigned line_number) {
  for (const char value : line)
    if (value != '0' && value != '1' && value != 'x')
      throw input_error(file_name, line_number,
                        "a trace value must be 0, 1 or x, not '" +
                            std::string(1, value) + "'");
}

// Three values: unknown stands for a trace's x and for anything not yet computed.
enum : uint8_t { zero = 0, one = 1, unknown = 2 };

uint8_t value_of(char character) {
  return character == '0' ? zero : character == '1' ? one : unknown;
}

// An odd literal negates its variable's value, but the negation of unknown stays unknown.
uint8_t literal_value(const std::vector<uint8_t>& values, unsigned literal) {
  const uint8_t value = values[literal / 2];
  if (value == unknown || literal % 2 == 0) return value;
  return value == zero ? one : zero;
}

// A zero decides the result even against unknown: 0 AND x is 0, while 1 AND x is x.
uint8_t and_value(uint8_t a, uint8_t b) {
  if (a == zero || b == zero) return zero;
  return a == one && b == one ? one : unknown;
}

std::string at(const std::string& file_name, unsigned line) {
  return file_name + ":" + std::to_string(line) + ": ";
}

// The plural is formed by appending "s": 1 gives "1 input", 2 gives "2 inputs".
std::string count_text(size_t count, const char* thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace

// Reads "1", then "b<number>", then the initial latch values, then step lines up to "." on its own
// line. Line numbers start at 1, and nothing after the "." is read.
aiger_trace read_trace(const std::string& bytes, const std::string& file_name) {
  aiger_trace trace;
  size_t position = 0;
  unsigned line_number = 0;
  std::string line;
  const auto read_line = [&](const char* what) {
    ++line_number;
    if (!next_line(bytes, position, line))
      throw input_error(
          file_name, line_number,
          std::string("the trace ends where ") + what + " belongs");
  };

  read_line("the line '1'");
  if (line != "1")
    throw input_error(file_name, line_number,
                      "a trace begins with the line '1'");
  read_line("the property line 'b0'");
  // At most nine digits, so the value fits an unsigned: "b12" gives 12, while a ten-digit number
  // is rejected.
  const std::string digits = line.size() > 1 ? line.substr(1) : "";
  if (line.empty() || line[0] != 'b' || digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    throw input_error(file_name, line_number,
                      "expected the property line 'b' and a number, such "
                      "as b0");
  trace.property = static_cast<unsigned>(std::stoul(digits));
  trace.property_line = line_number;

  read_line("the initial latch values");
  check_values(line, file_name, line_number);
  trace.initial = line;
  trace.initial_line = line_number;

  trace.first_step_line = line_number + 1;
  for (;;) {
    read_line("a step or the final '.'");
    if (line == ".") return trace;
    check_values(line, file_name, line_number);
    trace.steps.push_back(line);
  }
}

// The shape checks come first and return an unconfirmed verdict with a message. Only a well-shaped
// trace is simulated.
trace_verdict replay_trace(const aiger_circuit& model, const aiger_trace& trace,
                           const std::string& file_name) {
  trace_verdict verdict;
  if (trace.property != 0) {
    verdict.text = at(file_name, trace.property_line) +
                   "the trace names bad property " +
                   std::to_string(trace.property) + ", the model has only b0";
    return verdict;
  }
  if (trace.initial.size() != model.latches.size()) {
    verdict.text = at(file_name, trace.initial_line) +
                   count_text(trace.initial.size(), "initial value") +
                   " for the model's " +
                   count_text(model.latches.size(), "latch");
    return verdict;
  }
  if (trace.steps.empty()) {
    verdict.text = "the trace has no step";
    return verdict;
  }
  for (size_t k = 0; k < trace.steps.size(); ++k)
    if (trace.steps[k].size() != model.inputs.size()) {
      verdict.text = at(file_name, trace.first_step_line + k) +
                     count_text(trace.steps[k].size(), "input value") +
                     " for the model's " +
                     count_text(model.inputs.size(), "input");
      return verdict;
    }

  // Every variable starts unknown except variable 0, the constant 0.
  std::vector<uint8_t> values(size_t{model.max_variable} + 1, unknown);
  values[0] = zero;
  for (size_t k = 0; k < model.latches.size(); ++k) {
    const aiger_latch& latch = model.latches[k];
    const uint8_t given = value_of(trace.initial[k]);
    uint8_t start = given;
    // An initialised latch starts at its reset, and the trace may give that value or x. An
    // uninitialised latch takes the trace's value, which may be x.
    if (!model.uninitialised(latch)) {
      start = static_cast<uint8_t>(latch.reset);
      if (given != unknown && given != start) {
        verdict.text = at(file_name, trace.initial_line) + "latch " +
                       std::to_string(k) + " starts at " + trace.initial[k] +
                       ", its reset is " + std::to_string(latch.reset);
        return verdict;
      }
    }
    values[latch.literal / 2] = start;
  }

  std::vector<uint8_t> next(model.latches.size());
  uint8_t bad = unknown;
  // Within a step, the inputs are set first and the gates are evaluated in file order. The bad
  // output is read before the latches advance, so it reflects this step's state and inputs.
  for (size_t step = 0; step < trace.steps.size(); ++step) {
    for (size_t k = 0; k < model.inputs.size(); ++k)
      values[model.inputs[k] / 2] = value_of(trace.steps[step][k]);
    for (const aiger_gate& gate : model.gates)
      values[gate.lhs / 2] = and_value(literal_value(values, gate.rhs0),
                                       literal_value(values, gate.rhs1));
    bad = literal_value(values, model.bad);
    // All next values are collected before any latch is written, so a latch whose next-state reads
    // another latch sees that latch's old value. Two latches that swap stay correct.
    for (size_t k = 0; k < model.latches.size(); ++k)
      next[k] = literal_value(values, model.latches[k].next);
    for (size_t k = 0; k < model.latches.size(); ++k)
      values[model.latches[k].literal / 2] = next[k];
  }
  // The steps are known to be non-empty here, so subtracting 1 cannot wrap: three steps give "step
  // 2".
  const std::string last = std::to_string(trace.steps.size() - 1);
  // Only the value at the last step counts. A bad output that was 1 earlier and falls back to 0 is
  // not confirmed, and x is not confirmed either.
  verdict.confirmed = bad == one;
  verdict.text = std::string("the bad output is ") +
                 (bad == one    ? "1"
                  : bad == zero ? "0"
                                : "x") +
                 " at step " + last + ", the last";
  return verdict;
}

}  // namespace orvane_check
