// Runs the real orvane-check in a scratch folder, so that the file names
// of its messages are the relative names the test gives.
#pragma once

#include <string>
#include <vector>

class check_folder {
public:
  check_folder();
  ~check_folder();
  check_folder(const check_folder&) = delete;
  check_folder& operator=(const check_folder&) = delete;

  // Writes a file of the folder and returns its name.
  const std::string& write(const std::string& name,
                           const std::string& bytes) const;
  std::string path(const std::string& name) const { return path_ + "/" + name; }

  struct outcome {
    std::string standard_output;
    std::string standard_error;
    int exit_code = -1;  // -1: the process did not end by exit
  };
  // Runs orvane-check with these arguments inside the folder.
  outcome run(const std::vector<std::string>& arguments) const;

private:
  std::string path_;
};

// The bytes of a file of tests/check/fixtures/.
std::string fixture(const std::string& name);
