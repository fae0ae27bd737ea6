// The equivalence run called in process on two BLIF texts, as main calls
// it, in a fresh folder of its own (one.blif, two.blif) that goes with the
// object: tests that judge a run's outcome or files call the run itself
// instead of repeating its reading sequence.
#pragma once

#include <string>

#include "driver/equivalence_run.h"

class equivalence_run_folder {
public:
  equivalence_run_folder(const std::string& first_text,
                         const std::string& second_text);
  ~equivalence_run_folder();
  equivalence_run_folder(const equivalence_run_folder&) = delete;
  equivalence_run_folder& operator=(const equivalence_run_folder&) = delete;

  // The run on one.blif and two.blif, its standard error kept aside.
  run_outcome run(const command_options& options = command_options());

  // The run's files: one_two.log, one_two.rst, as they are now ("" when
  // absent), and the standard error of the last run.
  std::string log() const;
  std::string result() const;
  const std::string& errors() const { return errors_; }

private:
  std::string read(const std::string& path) const;

  std::string path_;
  run_file_names names_;
  std::string errors_;
};
