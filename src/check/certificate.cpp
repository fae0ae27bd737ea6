// The choice between a witness and a trace, and the verdict lines of each
// (see certificate.h).
#include "check/certificate.h"

#include "check/aiger.h"
#include "check/checks.h"
#include "check/trace.h"

namespace orvane_check {
namespace {

// True when the evidence's first three bytes are "aig" or "aag". A shorter string compares
// unequal, so an empty file matches neither test and ends in the input_error below.
bool is_aiger(const std::string& bytes) {
  return bytes.compare(0, 3, "aig") == 0 || bytes.compare(0, 3, "aag") == 0;
}

// A trace must be exactly "1" or begin with the line "1". Its first byte is '1', not 'a', so a
// file that passes is_aiger can never also pass this test.
bool is_trace(const std::string& bytes) {
  return bytes == "1" || bytes.compare(0, 2, "1\n") == 0;
}

// Runs every check even after one has failed, so each failing check prints its own line. The
// result is 0 only when all five hold.
int check_witness(const aiger_circuit& model, const std::string& bytes,
                  const std::string& file, std::ostream& out) {
  const aiger_circuit witness = read_aiger(bytes, file);
  const witness_mapping mapping = map_witness(model, witness, file);
  bool valid = true;
  for (const witness_check check : all_witness_checks)
    if (!check_holds(check, model, witness, mapping)) {
      out << "certificate invalid: the " << check_name(check)
          << " check fails\n";
      valid = false;
    }
  if (valid) out << "certificate valid\n";
  return valid ? 0 : 1;
}

// The trace is confirmed only when the replay ends with the bad output at 1. A shape error comes
// back as an unconfirmed verdict with its reason, not as an exception.
int check_trace(const aiger_circuit& model, const std::string& bytes,
                const std::string& file, std::ostream& out) {
  const trace_verdict verdict =
      replay_trace(model, read_trace(bytes, file), file);
  out << (verdict.confirmed ? "trace valid: " : "trace invalid: ")
      << verdict.text << "\n";
  return verdict.confirmed ? 0 : 1;
}

}  // namespace

// The model is parsed before the evidence is classified, so a broken model is reported even when
// the evidence is unreadable.
int check_certificate(const std::string& model_bytes,
                      const std::string& model_file,
                      const std::string& evidence_bytes,
                      const std::string& evidence_file, std::ostream& out) {
  const aiger_circuit model = read_aiger(model_bytes, model_file);
  if (is_aiger(evidence_bytes))
    return check_witness(model, evidence_bytes, evidence_file, out);
  if (is_trace(evidence_bytes))
    return check_trace(model, evidence_bytes, evidence_file, out);
  throw input_error(evidence_file, 1,
                    "neither a witness circuit (aig or aag) nor a trace "
                    "(first line 1)");
}

}  // namespace orvane_check
