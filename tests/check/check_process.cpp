// Process plumbing of the checker's tests: fork, redirect, exec, wait.
#include "check_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Reads the whole file in binary mode through its stream buffer, so line ends and zero bytes
// arrive unchanged. Throws when the file cannot be opened.
std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

check_folder::check_folder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "orvane-check-XXXXXX").string();
  // mkdtemp swaps the six X's in place for a unique suffix and creates the folder, so the pattern
  // must be a writable string. The ".streams" subfolder keeps the captured streams apart from the
  // files a test writes.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
  std::filesystem::create_directory(path_ + "/.streams");
}

check_folder::~check_folder() {
  // Errors are swallowed so that the destructor never throws.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

const std::string& check_folder::write(const std::string& name,
                                       const std::string& bytes) const {
  std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
  out << bytes;
  return name;
}

check_folder::outcome check_folder::run(
    const std::vector<std::string>& arguments) const {
  const std::string output_path = path(".streams/output");
  const std::string error_path = path(".streams/error");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    const int output =
        open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error =
        open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Any failure before exec ends the child with 127. chdir makes the relative names a test
    // passes resolve inside the folder, and the checker's messages repeat those names.
    if (output < 0 || error < 0 || chdir(path_.c_str()) != 0 ||
        dup2(output, 1) < 0 || dup2(error, 2) < 0)
      _exit(127);
    // argv[0] is the binary's path and the test's arguments follow it. execv needs the trailing
    // nullptr. The pointers stay valid because `arguments` outlives the exec.
    std::vector<char*> argv{const_cast<char*>(ORVANE_CHECK_BINARY)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(ORVANE_CHECK_BINARY, argv.data());
    // Reached only when execv fails. _exit skips the atexit handlers and the flushing of stdio
    // buffers copied from the parent.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  outcome result;
  result.standard_output = read_bytes(output_path);
  result.standard_error = read_bytes(error_path);
  // A child killed by a signal has no exit status, so it is reported as -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string fixture(const std::string& name) {
  return read_bytes(std::string(ORVANE_SOURCE_DIR) + "/tests/check/fixtures/" +
                    name);
}
