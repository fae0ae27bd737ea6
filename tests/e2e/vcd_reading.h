// A small Value Change Dump reader for the tests: it checks the structure a
// waveform viewer relies on and gives every bit's value at every time stamp.
// A vector `q [3:0]` gives the bits `q[3]` to `q[0]`, and its values as
// written as well.
#pragma once

#include <map>
#include <string>
#include <vector>

struct vcd_contents {
  std::string timescale;  // the words between $timescale and $end
  std::vector<std::string>
      scopes;  // scope paths in declaration order ("top.inner")
  std::vector<long> times;
  // Every signal by its path ("top.inner.name", the escaped identifier
  // \NAME read as NAME with its \xHH undone):
  // one character per time stamp ('0', '1', 'x' or 'z').
  std::map<std::string, std::string> signals;
  std::map<std::string, std::string> kinds;  // "wire", "reg", ... of every bit
  // Every vector by its path, its range as declared ("[3:0]"), and its
  // value at every time stamp, most significant bit first ("0101").
  std::map<std::string, std::string> vector_ranges;
  std::map<std::string, std::vector<std::string>> vector_values;
  std::string error;  // what is wrong, empty for a well-formed dump
};

vcd_contents read_vcd(const std::string& text);
