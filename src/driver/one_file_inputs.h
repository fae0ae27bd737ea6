// Inputs that only one file of the pair declares. The product pairs inputs
// by name, so such an input reaches one circuit only and takes any value
// there: an input renamed in one file would otherwise pass in silence.
#pragma once

#include <set>
#include <string>

// One warning line, its line end included, naming the inputs of each file
// that the other file does not declare (a few names of each file, then how
// many more); empty when both declare the same inputs. Names holding '#'
// are orvane's own and never named.
std::string one_file_inputs_warning(const std::string& first_file,
                                    const std::set<std::string>& first_inputs,
                                    const std::string& second_file,
                                    const std::set<std::string>& second_inputs);
