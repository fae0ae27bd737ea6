// The waveform file of a not-equivalent run: name1_name2.vcd beside the
// result file, the first violating path as a Value Change Dump.
#pragma once

#include "automata/b_automaton.h"
#include "automata/concrete_trace.h"

#include <string>

// The result file's name with ".vcd" in place of ".rst".
std::string waveform_file_name(const std::string& result_name);

enum class waveform_outcome { written, not_created, not_written };

// Creates (or truncates) file_name and writes the waveform of `trace`, a run
// of the equivalence product of the circuits read from first_blif and
// second_blif.
waveform_outcome write_waveform_file(const std::string& file_name,
                                     b_automaton* product, b_automaton* first,
                                     const std::string& first_blif,
                                     b_automaton* second,
                                     const std::string& second_blif,
                                     const concrete_trace& trace);

// Texts on standard error for a waveform file that cannot be created, or
// not written to the end.
std::string waveform_creation_failure_text(const std::string& file_name);
std::string waveform_write_failure_text(const std::string& file_name);
