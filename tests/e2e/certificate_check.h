// The certificates a run of orvane writes with --certificate, and their
// verdicts by the certificate checker (orvane-check, built beside orvane)
// and by berkeley-abc, which reads the model.
#pragma once

#include <string>

struct checker_outcome {
  std::string standard_output;
  std::string standard_error;
  int exit_code = -1;
};

// orvane-check MODEL EVIDENCE, run in `folder`.
checker_outcome run_checker(const std::string& folder, const std::string& model,
                            const std::string& evidence);

// berkeley-abc's verdict on the AIGER model `model` of `folder` by its
// complete prover (dprove: signal correspondence, then reachability):
// "safe", "unsafe" or what it printed.
std::string referee_model_verdict(const std::string& folder,
                                  const std::string& model);

// The bytes of a binary AIGER file with the first input of AND gate `gate`
// (counted from 0) negated, every other byte the same.
std::string with_gate_input_negated(const std::string& aiger, long gate);
// The number of AND gates in the header of a binary AIGER file.
long aiger_and_count(const std::string& aiger);
// The bytes of a binary AIGER file with the initial value of latch `latch`
// changed between 0 and 1.
std::string with_latch_start_changed(const std::string& aiger, long latch);
