// The equivalence run: reads both BLIF files, builds the product with the
// equivalence observer, checks that its output "equiv" is always 1, reports
// the verdict and ends the process.
#pragma once

#include <fstream>
#include <string>

// Receives the two BLIF file names, the result file name, both inputs open
// for reading and the log open for writing. Never returns.
[[noreturn]] void equivalence_run(const std::string& first_blif,
                                  const std::string& second_blif,
                                  const std::string& result_name,
                                  std::ifstream& first_input,
                                  std::ifstream& second_input,
                                  std::ofstream& log);
