// orvane-check MODEL WITNESS | orvane-check MODEL TRACE: checks a
// certificate of orvane (or of any tool that writes these formats) with a
// reader, an encoding and a SAT solver of its own. The second file is a
// witness circuit when it begins with aig or aag, a trace when its first
// line is 1. Exit codes: 0 valid, 1 invalid, 2 unreadable input or usage.
#include "check/aiger.h"
#include "check/checks.h"
#include "check/trace.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

namespace {

using namespace orvane_check;

std::string read_whole_file(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY);
  if (descriptor < 0)
    throw input_error(path + ": cannot open: " + std::strerror(errno));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      const int error = errno;
      close(descriptor);
      throw input_error(path + ": cannot read: " + std::strerror(error));
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(descriptor);
  return bytes;
}

bool is_aiger(const std::string& bytes) {
  return bytes.compare(0, 3, "aig") == 0 || bytes.compare(0, 3, "aag") == 0;
}

bool is_trace(const std::string& bytes) {
  return bytes == "1" || bytes.compare(0, 2, "1\n") == 0;
}

int check_witness(const aiger_circuit& model, const std::string& bytes,
                  const std::string& file) {
  const aiger_circuit witness = read_aiger(bytes, file);
  const witness_mapping mapping = map_witness(model, witness, file);
  bool valid = true;
  for (const witness_check check : all_witness_checks)
    if (!check_holds(check, model, witness, mapping)) {
      std::cout << "certificate invalid: the " << check_name(check)
                << " check fails\n";
      valid = false;
    }
  if (valid) std::cout << "certificate valid\n";
  return valid ? 0 : 1;
}

int check_trace(const aiger_circuit& model, const std::string& bytes,
                const std::string& file) {
  const trace_verdict verdict =
      replay_trace(model, read_trace(bytes, file), file);
  std::cout << (verdict.confirmed ? "trace valid: " : "trace invalid: ")
            << verdict.text << "\n";
  return verdict.confirmed ? 0 : 1;
}

int run(const std::string& model_file, const std::string& evidence_file) {
  const aiger_circuit model =
      read_aiger(read_whole_file(model_file), model_file);
  const std::string evidence = read_whole_file(evidence_file);
  if (is_aiger(evidence)) return check_witness(model, evidence, evidence_file);
  if (is_trace(evidence)) return check_trace(model, evidence, evidence_file);
  throw input_error(evidence_file, 1,
                    "neither a witness circuit (aig or aag) nor a trace "
                    "(first line 1)");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orvane-check MODEL WITNESS\n"
                 "       orvane-check MODEL TRACE\n";
    return 2;
  }
  try {
    return run(argv[1], argv[2]);
  } catch (const input_error& error) {
    std::cerr << error.what() << "\n";
  } catch (const std::bad_alloc&) {
    std::cerr << "orvane-check: out of memory\n";
  }
  return 2;
}
