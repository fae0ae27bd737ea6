// Fuzz target: a whole equivalence run on two small files, in process,
// through run_equivalence as the program runs it. The input holds the first
// file, a zero byte, then the second (no zero byte: the file against
// itself). Every outcome is an answer; only crashes, hangs and sanitizer
// reports are findings. Files with many latches are skipped: their state
// spaces are large by nature, not by fault.
#include "driver/equivalence_run.h"
#include "fuzz_support.h"

#include <string>

namespace {

constexpr size_t most_bytes = 4096;
constexpr size_t most_latches = 6;

size_t count_of(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1))
    ++count;
  return count;
}

// The name without its ".blif", as the command line takes it.
std::string circuit_of(const std::string& blif_name) {
  return blif_name.substr(0, blif_name.size() - 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > most_bytes) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t zero = text.find('\0');
  const std::string first = text.substr(0, zero);
  const std::string second =
      zero == std::string::npos ? first : text.substr(zero + 1);
  if (count_of(first, ".latch") > most_latches ||
      count_of(second, ".latch") > most_latches)
    return 0;

  const std::string first_name = fuzz_scratch_file(
      "first", reinterpret_cast<const uint8_t*>(first.data()), first.size());
  const std::string second_name = fuzz_scratch_file(
      "second", reinterpret_cast<const uint8_t*>(second.data()), second.size());
  fuzz_quiet_streams quiet;
  run_equivalence(
      derive_file_names(circuit_of(first_name), circuit_of(second_name)),
      command_options{});
  return 0;
}
