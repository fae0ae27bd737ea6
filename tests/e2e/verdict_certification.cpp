// Every verdict the end-to-end tests obtain is certified: the run is made
// once more on a copy of its folder with --certificate, it must give the
// same verdict, and orvane-check must accept the witness of an equivalence
// or the trace of a difference. A failure is reported against the test
// whose run it was, with the run's arguments.
#include "certificate_check.h"
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool is_certificate_file(const std::string& name) {
  return ends_with(name, ".aig") || ends_with(name, ".cex");
}

// The certificate files under `folder`, by path.
std::vector<fs::path> certificate_files(const std::string& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() &&
        is_certificate_file(entry.path().filename().string()))
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

std::string arguments_text(const std::vector<std::string>& arguments) {
  std::string text = "orvane";
  for (const std::string& argument : arguments) text += " " + argument;
  return text;
}

void certify_verdict(const std::vector<std::string>& arguments,
                     const std::string& working_folder,
                     const process_outcome& outcome) {
  const std::string& said = outcome.standard_output;
  const bool equivalent = said.find(" are equivalent\n") != std::string::npos;
  const bool different =
      said.find(" are not equivalent !!!") != std::string::npos;
  if (outcome.exit_code != 0 || !(equivalent || different)) return;
  if (std::find(arguments.begin(), arguments.end(), "--certificate") !=
      arguments.end())
    return;  // the test checks its own certificates

  // A run that read a pipe or a device cannot be made again.
  for (const auto& entry : fs::recursive_directory_iterator(working_folder))
    if (!entry.is_regular_file() && !entry.is_directory()) return;

  const std::string run = arguments_text(arguments);
  scratch_folder copy;
  fs::copy(working_folder, copy.path(), fs::copy_options::recursive);
  for (const fs::path& stale : certificate_files(copy.path()))
    fs::remove(stale);
  std::vector<std::string> certified = {"--certificate"};
  certified.insert(certified.end(), arguments.begin(), arguments.end());
  process_outcome again;
  {
    orvane_process process(certified, copy.path(), "");
    again = process.wait_for_exit(120);
  }
  EXPECT_EQ(again.standard_output, said) << run << " --certificate";

  fs::path model, evidence;
  for (const fs::path& file : certificate_files(copy.path())) {
    const std::string name = file.filename().string();
    if (ends_with(name, ".witness.aig") || ends_with(name, ".cex"))
      evidence = file;
    else
      model = file;
  }
  const std::string expected = equivalent ? ".witness.aig" : ".cex";
  if (model.empty() || !ends_with(evidence.string(), expected)) {
    ADD_FAILURE() << run << " --certificate wrote no model and " << expected
                  << " file";
    return;
  }
  const checker_outcome checked =
      run_checker(model.parent_path().string(), model.filename().string(),
                  evidence.filename().string());
  EXPECT_EQ(checked.exit_code, 0)
      << run << ": orvane-check " << model.filename().string() << " "
      << evidence.filename().string() << " says\n"
      << checked.standard_output << checked.standard_error;
}

const bool certifying = (observe_runs(certify_verdict), true);

}  // namespace
