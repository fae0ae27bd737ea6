// A run on two texts in a folder of its own.
#include "equivalence_run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <stdlib.h>

equivalence_run_folder::equivalence_run_folder(const std::string& first_text,
                                               const std::string& second_text) {
  // mkdtemp replaces the trailing XXXXXX in place, so the buffer then holds the created folder's
  // name.
  std::string pattern = ::testing::TempDir() + "orvane-run-XXXXXX";
  // On failure the test is marked failed and construction goes on.
  if (mkdtemp(pattern.data()) == nullptr)
    ADD_FAILURE() << "no folder " << pattern;
  path_ = pattern;
  names_ = derive_file_names(path_ + "/one", path_ + "/two");
  std::ofstream(names_.first_blif, std::ios::binary) << first_text;
  std::ofstream(names_.second_blif, std::ios::binary) << second_text;
}

equivalence_run_folder::~equivalence_run_folder() {
  std::error_code ignored;
  // The error_code form reports failure through ignored instead of throwing, so the destructor
  // never throws, even when the folder is already gone.
  std::filesystem::remove_all(path_, ignored);
}

run_outcome equivalence_run_folder::run(const command_options& options) {
  ::testing::internal::CaptureStderr();
  const run_outcome outcome = run_equivalence(names_, options);
  // Standard error is kept for this run only; the next run replaces it.
  errors_ = ::testing::internal::GetCapturedStderr();
  return outcome;
}

std::string equivalence_run_folder::log() const { return read(names_.log); }
std::string equivalence_run_folder::result() const {
  return read(names_.result);
}

// A file that cannot be opened gives an empty string.
std::string equivalence_run_folder::read(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
