// orvane-check MODEL WITNESS | orvane-check MODEL TRACE: checks a
// certificate of orvane (or of any tool that writes these formats) with a
// reader, an encoding and a SAT solver of its own. The second file is a
// witness circuit when it begins with aig or aag, a trace when its first
// line is 1. Exit codes: 0 valid, 1 invalid, 2 unreadable input or usage.
#include "check/aiger.h"
#include "check/certificate.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

namespace {

using namespace orvane_check;

// A bound on what is read, so that a device that never ends (/dev/zero)
// ends the program with a message rather than exhausting memory.
constexpr size_t max_file_bytes = size_t{1} << 30;

std::string read_whole_file(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY);
  if (descriptor < 0)
    throw input_error(path + ": cannot open: " + std::strerror(errno));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      const int error = errno;
      close(descriptor);
      throw input_error(path + ": cannot read: " + std::strerror(error));
    }
    bytes.append(buffer, static_cast<size_t>(got));
    if (bytes.size() > max_file_bytes) {
      close(descriptor);
      throw input_error(path + ": cannot read: larger than 1 GiB");
    }
  }
  close(descriptor);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orvane-check MODEL WITNESS\n"
                 "       orvane-check MODEL TRACE\n";
    return 2;
  }
  try {
    const std::string model = read_whole_file(argv[1]);
    const std::string evidence = read_whole_file(argv[2]);
    return check_certificate(model, argv[1], evidence, argv[2], std::cout);
  } catch (const input_error& error) {
    std::cerr << error.what() << "\n";
  } catch (const std::bad_alloc&) {
    std::cerr << "orvane-check: out of memory\n";
  }
  return 2;
}
