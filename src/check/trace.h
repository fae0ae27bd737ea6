// Traces of a difference in the competition's witness format, and their
// replay on a model:
//   1            the property fails
//   b0           the bad output that rises
//   <latches>    one value per latch: 0, 1 or x
//   <inputs>     one line per step, one value per input
//   .
// The replay is three-valued: an x stays unknown, so a trace is confirmed
// only when the bad output is 1 at the last step whatever the x's are.
#pragma once

#include "check/aiger.h"

#include <string>
#include <vector>

namespace orvane_check {

struct aiger_trace {
  unsigned property = 0;
  unsigned property_line = 0;
  std::string initial;
  unsigned initial_line = 0;
  std::vector<std::string> steps;
  unsigned first_step_line = 0;
};

// Reads the bytes of a trace file; file_name only names it in errors.
// Throws input_error for a trace that is not in the format.
aiger_trace read_trace(const std::string& bytes, const std::string& file_name);

struct trace_verdict {
  bool confirmed = false;
  std::string text;  // one line, without its line end
};

// Replays the trace on the model. A trace that does not fit the model
// (line lengths, an initial value against a reset, another property) is
// not confirmed, and the text names its line.
trace_verdict replay_trace(const aiger_circuit& model, const aiger_trace& trace,
                           const std::string& file_name);

}  // namespace orvane_check
