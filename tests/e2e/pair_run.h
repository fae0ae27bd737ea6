// One run of the real binary on a pair of BLIF texts: `orvane one two`
// without a display, in a fresh folder holding one.blif and two.blif, with
// what it printed, its exit code and everything it left in the folder.
#pragma once

#include "orvane_process.h"

#include <set>
#include <string>
#include <vector>

struct pair_run {
  process_outcome outcome;
  std::set<std::string> left;  // the folder's contents afterwards, by name
  std::string log;             // one_two.log, "" when absent
  std::string result;          // one_two.rst, its seconds figure masked as S
  bool result_exists = false;
};

// Changes the folder before the run (a file removed, made unreadable...).
using folder_preparation = void (*)(const scratch_folder& folder);

pair_run run_pair(const std::string& first, const std::string& second,
                  folder_preparation prepare = nullptr);
// The same with `options` before the names.
pair_run run_pair(const std::string& first, const std::string& second,
                  const std::vector<std::string>& options);

// A result file with the seconds of "EXPLORATION TERMINATED IN <n> SECONDS,"
// written as S.
std::string with_seconds_masked(std::string result);

// The folder's contents after a run that read both inputs and stopped
// before a verdict, and after each verdict.
extern const std::set<std::string> inputs_and_log;
extern const std::set<std::string> inputs_log_and_result;
// A not-equivalent verdict adds the waveform of its first path.
extern const std::set<std::string> inputs_log_result_and_waveform;
