// Fuzz target: orvane-check's whole check of one input. A line feed then a
// zero byte split it into the model (up to its line feed) and the evidence,
// a witness circuit or a trace (berkeley-abc's files hold a zero byte in
// their comment, never after a line feed); an input without the split is
// checked against itself. An unreadable file is an answer, not a finding.
#include "check/aiger.h"
#include "check/certificate.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t split = text.find(std::string("\n\0", 2));
  const std::string model =
      split == std::string::npos ? text : text.substr(0, split + 1);
  const std::string evidence =
      split == std::string::npos ? text : text.substr(split + 2);
  std::ostringstream verdict;
  try {
    const int code = orvane_check::check_certificate(model, "model", evidence,
                                                     "evidence", verdict);
    if (code != 0 && code != 1) __builtin_trap();
  } catch (const orvane_check::input_error&) {
  }
  return 0;
}
