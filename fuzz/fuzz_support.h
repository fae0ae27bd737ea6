// Helpers shared by the fuzz targets: silencing the checker's progress and
// error lines while an input runs, and the scratch file an input is written
// to for the stages that open a file by name.
#pragma once

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>

// A stream buffer that drops everything.
class fuzz_null_buffer : public std::streambuf {
protected:
  int overflow(int c) override { return c == EOF ? 0 : c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// While alive, std::cout and std::cerr write nowhere.
class fuzz_quiet_streams {
public:
  fuzz_quiet_streams()
      : out_(std::cout.rdbuf(&null_)), err_(std::cerr.rdbuf(&null_)) {}
  ~fuzz_quiet_streams() {
    std::cout.rdbuf(out_);
    std::cerr.rdbuf(err_);
  }

private:
  fuzz_null_buffer null_;
  std::streambuf* out_;
  std::streambuf* err_;
};

// Writes bytes to a file of this process under /tmp and returns its name;
// `slot` tells apart the files of one input.
inline std::string fuzz_scratch_file(const char* slot, const uint8_t* data,
                                     size_t size) {
  const std::string name =
      "/tmp/orvane-fuzz-" + std::to_string(getpid()) + "-" + slot + ".blif";
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data),
             static_cast<std::streamsize>(size));
  return name;
}
