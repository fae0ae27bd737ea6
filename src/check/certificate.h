// One certificate checked as the program checks it: the model's bytes and
// the evidence's, a witness circuit or a trace, told apart by their first
// bytes; the verdict lines go to the stream given.
#pragma once

#include <ostream>
#include <string>

namespace orvane_check {

// Returns 0 when the certificate is valid, 1 when it is not; throws
// input_error when a file is unreadable.
int check_certificate(const std::string& model_bytes,
                      const std::string& model_file,
                      const std::string& evidence_bytes,
                      const std::string& evidence_file, std::ostream& out);

}  // namespace orvane_check
