// The referee of the corpus tests: berkeley-abc, which decides sequential
// equivalence on its own (dsec), writes resynthesised and retimed copies of
// a circuit, and counts the reachable states of a miter by BDD reachability.
#pragma once

#include <gtest/gtest.h>

#include <string>

enum class referee_verdict { equivalent, not_equivalent, undecided };

std::string verdict_name(referee_verdict verdict);

// Whether berkeley-abc can be run at all.
bool referee_available();

// Runs berkeley-abc with the commands in `folder`; its standard output.
std::string run_referee(const std::string& folder, const std::string& commands);

// dsec on the two BLIF files of `folder`.
referee_verdict referee_equivalence(const std::string& folder,
                                    const std::string& first,
                                    const std::string& second);

// "strash; dc2" and "strash; dretime" copies of `source`, written as `copy`.
void write_resynthesised_copy(const std::string& folder,
                              const std::string& source,
                              const std::string& copy);
void write_retimed_copy(const std::string& folder, const std::string& source,
                        const std::string& copy);

// The number of reachable states of the miter of the two files ("reach -v"),
// -1 when the referee gives none.
long referee_reachable_states(const std::string& folder,
                              const std::string& first,
                              const std::string& second);

// The name of a test over one corpus circuit: the circuit's name with every
// character other than a letter or digit made '_'.
std::string circuit_test_name(
    const ::testing::TestParamInfo<std::string>& info);
