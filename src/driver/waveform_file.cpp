// Writing the waveform file of a not-equivalent run.
#include "driver/waveform_file.h"

#include "driver/command_line.h"
#include "waveform/counterexample_waveform.h"

#include <ctime>
#include <fstream>

namespace {

// The current time in UTC as year-month-day hours:minutes:seconds followed by UTC. gmtime_r fills
// the local parts rather than a shared static, and the 64-byte buffer holds the 23 characters the
// format gives.
std::string current_date() {
  const std::time_t now = std::time(nullptr);
  char text[64];
  std::tm parts{};
  gmtime_r(&now, &parts);
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
  return text;
}

}  // namespace

// Drops a final .rst before adding .vcd: "run.rst" gives "run.vcd", and "run.txt" gives
// "run.txt.vcd".
std::string waveform_file_name(const std::string& result_name) {
  const std::string result_extension = ".rst";
  std::string name = result_name;
  if (name.size() >= result_extension.size() &&
      name.compare(name.size() - result_extension.size(),
                   result_extension.size(), result_extension) == 0)
    name.erase(name.size() - result_extension.size());
  return name + ".vcd";
}

waveform_outcome write_waveform_file(const std::string& file_name,
                                     b_automaton* product, b_automaton* first,
                                     const std::string& first_blif,
                                     b_automaton* second,
                                     const std::string& second_blif,
                                     const concrete_trace& trace) {
  std::ofstream out(file_name);
  // No waveform is built when the file cannot be opened.
  if (!out.is_open()) return waveform_outcome::not_created;
  write_counterexample_waveform(
      out, current_date(), std::string("orvane ") + orvane_version, product,
      {first, first_blif}, {second, second_blif}, trace);
  // Closing flushes what the stream still buffers, so fail() checked after it also catches a write
  // that failed at the end, such as on a full disk.
  out.close();
  return out.fail() ? waveform_outcome::not_written : waveform_outcome::written;
}

std::string waveform_creation_failure_text(const std::string& file_name) {
  return "cannot create waveform file " + file_name;
}

std::string waveform_write_failure_text(const std::string& file_name) {
  return "cannot write waveform file " + file_name;
}
