// A Value Change Dump (IEEE 1364) of signals sampled at regular steps: the
// header, one scope per group of signals, the values at time 0 and, at every
// later step, the signals that changed. A signal is one bit (a scalar) or a
// vector of bits declared with its index range, most significant bit first.
// An optional clock rises at the start of every step and falls at its middle.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct vcd_signal {
  std::string name;  // as the circuit names it; escaped when written
  bool is_register;  // declared "reg", else "wire"
  // One string per bit, most significant first, holding one of '0', '1',
  // 'x' per step. A scalar has exactly one.
  std::vector<std::string> bits;
  // The index range of a vector, declared "[msb:lsb]"; bits.size() is
  // |msb - lsb| + 1. Meaningless for a scalar.
  bool is_vector = false;
  int msb = 0;
  int lsb = 0;
};

vcd_signal vcd_scalar(const std::string& name, bool is_register,
                      const std::string& values);

struct vcd_scope {
  std::string name;  // a VCD identifier (see vcd_scope_name)
  std::vector<vcd_signal> signals;
  std::vector<vcd_scope> scopes;
};

struct vcd_header {
  std::string date;
  std::string version;
  int step_length_ns;  // time between two steps; even when there is a clock
  // When not empty, the name of a clock declared first in the top scope:
  // 1 from the start of each step, 0 from its middle. A last half step
  // after the last sample then closes the dump, so that a viewer shows the
  // last values over a width of their own.
  std::string clock;
};

// Writes the dump of `top` and everything below it. Every step gets its
// time stamp, even one where nothing changes; the number of steps is the
// length of the longest value string.
void write_vcd(std::ostream& out, const vcd_header& header,
               const vcd_scope& top);

// A signal name as a VCD reference. A name of letters, digits, '_', '$' and
// '#' that begins with a letter or '_', optionally followed by one bit index
// such as [12], is written as it is. Any other name is written as a Verilog
// escaped identifier: a '\' before the name, whose bytes other than printable
// ASCII (control characters, blanks, bytes of 0x7F and above) are written
// \xHH. Viewers misread the rest: GTKWave rejects a ':' or a leading '['
// and reads "[01]" as "[1]", and a leading '$' reads as a keyword to some.
std::string vcd_reference(const std::string& name);

// A scope name made of letters, digits and '_' only, not starting with a
// digit: every other character becomes '_'; an empty name becomes "_".
std::string vcd_scope_name(const std::string& name);

// The short identifier code of signal number n: printable characters from
// '!' to '~', as few as possible.
std::string vcd_identifier(std::size_t n);
