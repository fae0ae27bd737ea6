// What one equivalence run came to, as the run returns it. The run writes
// its files and nothing else; main turns an outcome into the messages on
// standard output, standard error and in the windows, and into the exit
// code (outcome_report.h).
#pragma once

#include <string>
#include <vector>

enum class run_end {
  equivalent,
  not_equivalent,
  input_not_opened,  // `file`: the input that cannot be opened
  log_not_created,   // `file`: the log
  syntax_error,   // `file`: the BLIF file; `location`: where, when the reader
                  // said it
  input_refused,  // `file`: a BLIF file the reader refused, its reason already
                  // said
  verilog_refused,      // `message`: why a Verilog file gave no BLIF (yosys
                        // missing or failing, an ambiguous top...)
  unpaired_outputs,     // `names`: the outputs that cannot be paired
  combinational_cycle,  // `names`: the signals caught in the cycle
  name_clash,           // `names`: the names two product signals share
  out_of_memory,
  interrupted,       // `signal`: the signal that asked the run to stop
  scanner_failure,   // `message`: what the BLIF scanner said when it could not
                     // go on
  too_many_signals,  // `message`: a circuit of more signals than an automaton
                     // holds
};

// An output file that failed: never created, or not written to the end (a
// full disk).
struct output_file_failure {
  enum class file_kind { log, result, waveform, certificate };
  enum class stage { creation, writing };
  file_kind kind;
  stage when;
  std::string name;
};

struct run_outcome {
  run_end end = run_end::equivalent;
  std::string file;
  std::vector<std::string> names;
  // The reader's line naming the file, the line and the construct of a
  // syntax error ("one.blif, line 4: ...").
  std::string location;
  // The text of a failure met below the reader's own checks.
  std::string message;
  int signal = 0;
  // The waveform file of a not-equivalent verdict, when it was written.
  std::string waveform;
  // In the order met: creation failures come before the verdict, write
  // failures when the files are closed at the end.
  std::vector<output_file_failure> file_failures;
};
