// The checker and the referee run through the shell; binary AIGER edited
// byte by byte.
#include "certificate_check.h"

#include "orvane_process.h"
#include "referee.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Keeps the orvane path up to and including its last slash; with no slash, rfind gives npos,
// adding 1 wraps it to 0, and the bare name is returned.
std::string checker_binary() {
  const std::string orvane = orvane_binary();
  return orvane.substr(0, orvane.rfind('/') + 1) + "orvane-check";
}

// In binary AIGER, inputs have no lines; latches, outputs and bads take one text line each, then
// the AND gates follow as bytes.
struct aiger_layout {
  long inputs = 0, latches = 0, outputs = 0, ands = 0, bads = 0;
  std::size_t latch_lines = 0;  // offset of the first latch line
  std::size_t gates = 0;        // offset of the first gate byte
};

std::size_t line_end(const std::string& text, std::size_t from) {
  const std::size_t end = text.find('\n', from);
  // Throwing here makes a file cut short fail the test instead of reading past its end.
  if (end == std::string::npos) throw std::runtime_error("truncated AIGER");
  return end;
}

aiger_layout layout_of(const std::string& aiger) {
  aiger_layout layout;
  const std::size_t header_end = line_end(aiger, 0);
  std::istringstream header(aiger.substr(0, header_end));
  std::string magic;
  long largest = 0;
  header >> magic >> largest >> layout.inputs >> layout.latches >>
      layout.outputs >> layout.ands;
  // A header without the bad count leaves the stream failed after the AND count, so bads is set to
  // 0.
  if (!(header >> layout.bads)) layout.bads = 0;
  layout.latch_lines = header_end + 1;
  std::size_t at = layout.latch_lines;
  // For "aig 2 1 1 0 0 1" this skips one latch line and one bad line, so the gates start right
  // after "4\n".
  for (long line = 0; line < layout.latches + layout.outputs + layout.bads;
       ++line)
    at = line_end(aiger, at) + 1;
  layout.gates = at;
  return layout;
}

// Little-endian base 128: each byte gives 7 bits, and a set high bit means another byte follows,
// so 0x81 0x01 reads as 1 + (1 << 7) = 129; bytes.at throws past the end.
unsigned long read_delta(const std::string& bytes, std::size_t& at) {
  unsigned long value = 0;
  int shift = 0;
  for (;;) {
    const unsigned char byte = static_cast<unsigned char>(bytes.at(at++));
    value |= static_cast<unsigned long>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return value;
    shift += 7;
  }
}

// The inverse of read_delta: 129 is written as 0x81 0x01, and any value below 0x80 takes one byte.
void write_delta(std::string& out, unsigned long value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7f) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

}  // namespace

checker_outcome run_checker(const std::string& folder, const std::string& model,
                            const std::string& evidence) {
  const std::string out = folder + "/checker.out";
  const std::string err = folder + "/checker.err";
  // The checker's standard output and error go to files in the folder, which are read back after
  // it ends.
  const std::string command = "cd '" + folder + "' && '" + checker_binary() +
                              "' '" + model + "' '" + evidence + "' > '" + out +
                              "' 2> '" + err + "'";
  const int status = std::system(command.c_str());
  checker_outcome outcome;
  // exit_code stays -1 when system itself fails or the checker ends by a signal.
  if (status != -1 && WIFEXITED(status))
    outcome.exit_code = WEXITSTATUS(status);
  outcome.standard_output = read_file(out);
  outcome.standard_error = read_file(err);
  return outcome;
}

std::string referee_model_verdict(const std::string& folder,
                                  const std::string& model) {
  const std::string answer =
      run_referee(folder, "read_aiger " + model + "; dprove");
  if (answer.find("Networks are equivalent") != std::string::npos)
    return "safe";
  if (answer.find("was asserted") != std::string::npos ||
      answer.find("Networks are not equivalent") != std::string::npos)
    return "unsafe";
  // Any other answer is returned as printed, so a failing expectation shows what berkeley-abc
  // said.
  return answer;
}

long aiger_and_count(const std::string& aiger) { return layout_of(aiger).ands; }

std::string with_gate_input_negated(const std::string& aiger, long gate) {
  const aiger_layout layout = layout_of(aiger);
  std::string result = aiger.substr(0, layout.gates);
  std::size_t at = layout.gates;
  for (long g = 0; g < layout.ands; ++g) {
    // Gate variables follow the inputs and latches: with one input and one latch, gate 0 has
    // literal 2 * 3 = 6.
    const unsigned long lhs =
        2 * static_cast<unsigned long>(layout.inputs + layout.latches + g + 1);
    // Each gate stores lhs - rhs0, then rhs0 - rhs1, so rhs0 is the larger input.
    unsigned long rhs0 = lhs - read_delta(aiger, at);
    const unsigned long rhs1 = rhs0 - read_delta(aiger, at);
    // Negating the larger input keeps it at or above the smaller one: the
    // two differ by more than the sign, or the gate would be trivial.
    if (g == gate) rhs0 ^= 1;
    write_delta(result, lhs - rhs0);
    write_delta(result, rhs0 - rhs1);
  }
  // Symbols and comments after the gates are copied unchanged.
  result += aiger.substr(at);
  return result;
}

std::string with_latch_start_changed(const std::string& aiger, long latch) {
  const aiger_layout layout = layout_of(aiger);
  std::size_t at = layout.latch_lines;
  for (long l = 0; l < latch; ++l) at = line_end(aiger, at) + 1;
  const std::size_t end = line_end(aiger, at);
  std::istringstream line(aiger.substr(at, end - at));
  std::string next, reset = "0";
  // With only one field on the line, reset stays "0"; a reset of "1" is dropped, and any other
  // value is replaced by " 1".
  line >> next >> reset;
  const std::string changed = next + (reset == "1" ? "" : " 1");
  // substr(end) starts at the newline, so the line keeps its end.
  return aiger.substr(0, at) + changed + aiger.substr(end);
}
