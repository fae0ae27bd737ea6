// Writing a Value Change Dump.
#include "waveform/vcd_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// Identifier codes are digits in base 94, over the printable characters from '!' to '~'.
constexpr int first_code = '!';
constexpr int code_count = '~' - '!' + 1;

// A declared signal with its code, in declaration order; when there is a clock, it is the first
// entry.
struct declared_signal {
  const vcd_signal* signal;
  std::string code;
};

void declare_signal(std::ostream& out, const vcd_signal& signal,
                    std::vector<declared_signal>& declared) {
  // The code comes from the number of signals declared so far, so codes are unique and follow
  // declaration order.
  declared.push_back({&signal, vcd_identifier(declared.size())});
  out << "$var " << (signal.is_register ? "reg" : "wire") << ' '
      << signal.bits.size() << ' ' << declared.back().code << ' '
      << vcd_reference(signal.name);
  if (signal.is_vector) out << " [" << signal.msb << ':' << signal.lsb << ']';
  out << " $end\n";
}

// Declares depth-first; only the top call passes the clock, so the clock is declared before every
// other signal and is declared.front() in write_vcd.
void declare(std::ostream& out, const vcd_scope& scope, const vcd_signal* clock,
             std::vector<declared_signal>& declared) {
  out << "$scope module " << scope.name << " $end\n";
  if (clock != nullptr) declare_signal(out, *clock, declared);
  for (const vcd_signal& signal : scope.signals)
    declare_signal(out, signal, declared);
  for (const vcd_scope& inner : scope.scopes)
    declare(out, inner, nullptr, declared);
  out << "$upscope $end\n";
}

// The value of a signal at one step as the dump spells it: one character
// for a scalar, 'b' and one character per bit for a vector.
std::string value_at(const vcd_signal& signal, std::size_t step) {
  std::string value = signal.is_vector ? "b" : "";
  for (const std::string& bit : signal.bits)
    value += step < bit.size() ? bit[step] : 'x';
  return value;
}

void write_change(std::ostream& out, const declared_signal& d,
                  const std::string& value) {
  // A vector value is separated from its code by a blank ("b10 !"); a scalar value is not ("1!").
  out << value << (d.signal->is_vector ? " " : "") << d.code << '\n';
}

// The longest bit string of any declared signal sets the step count; the clock's empty string adds
// nothing.
std::size_t step_count(const std::vector<declared_signal>& declared) {
  std::size_t steps = 0;
  for (const declared_signal& d : declared)
    for (const std::string& bit : d.signal->bits)
      steps = std::max(steps, bit.size());
  return steps;
}

bool is_word_byte(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
         c == '$' || c == '#';
}

// "[N]", N a decimal number without sign or leading zero of at most nine
// digits: GTKWave reads "[01]" as "[1]" and drops longer numbers.
bool is_bit_index(const std::string& text) {
  // "[N]" needs at least 3 characters, and 11 allows at most nine digits; "[0]" passes, while
  // "[01]" fails the leading-zero test.
  if (text.size() < 3 || text.size() > 11 || text.front() != '[' ||
      text.back() != ']')
    return false;
  const std::string digits = text.substr(1, text.size() - 2);
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) {
                       return std::isdigit(static_cast<unsigned char>(c)) != 0;
                     }) &&
         (digits.size() == 1 || digits[0] != '0');
}

// A word of letters, digits, '_', '$' and '#' that begins with a letter or
// '_', then at most one bit index: every reader takes it as it stands.
bool reads_as_written(const std::string& name) {
  if (name.empty() ||
      !(std::isalpha(static_cast<unsigned char>(name[0])) != 0 ||
        name[0] == '_'))
    return false;
  const std::size_t word_end =
      std::find_if_not(name.begin(), name.end(), is_word_byte) - name.begin();
  // What follows the word must be nothing or one bit index: "q[3]" passes, while "q[3][4]" fails
  // because "[3][4]" has non-digits between its brackets.
  return word_end == name.size() || is_bit_index(name.substr(word_end));
}

}  // namespace

// Writes the least significant base-94 digit first: n = 93 gives "~", and n = 94 gives '!'
// followed by '"'.
std::string vcd_identifier(std::size_t n) {
  std::string code;
  do {
    code += static_cast<char>(first_code + n % code_count);
    n /= code_count;
  } while (n != 0);
  return code;
}

std::string vcd_reference(const std::string& name) {
  if (reads_as_written(name)) return name;
  std::string reference = "\\";
  for (const char c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Spaces, control bytes and bytes of 0x7F and above become "\xHH", so "a b" is written as
    // \a\x20b.
    if (byte > ' ' && byte < 0x7f) {
      reference += c;
    } else {
      // "\xHH" and its terminator need 5 bytes.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      reference += escaped;
    }
  }
  return reference;
}

std::string vcd_scope_name(const std::string& name) {
  std::string scope;
  for (const char c : name)
    scope += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  // "1adder" becomes "_1adder", and an empty name becomes "_".
  if (scope.empty() || std::isdigit(static_cast<unsigned char>(scope[0])) != 0)
    scope.insert(scope.begin(), '_');
  return scope;
}

vcd_signal vcd_scalar(const std::string& name, bool is_register,
                      const std::string& values) {
  return {name, is_register, {values}};
}

void write_vcd(std::ostream& out, const vcd_header& header,
               const vcd_scope& top) {
  out << "$date\n    " << header.date << "\n$end\n";
  out << "$version\n    " << header.version << "\n$end\n";
  out << "$timescale 1 ns $end\n";
  // The clock's values are written below, not sampled: its bits stay empty.
  const vcd_signal clock{header.clock, false, {""}};
  // An empty clock name means that no clock is declared and that no clock edges are written.
  const bool has_clock = !header.clock.empty();
  std::vector<declared_signal> declared;
  declare(out, top, has_clock ? &clock : nullptr, declared);
  out << "$enddefinitions $end\n";

  const std::size_t steps = step_count(declared);
  // Skips the clock's entry, whose edges are written directly rather than read from its bits.
  const std::size_t first_sampled = has_clock ? 1 : 0;
  // Integer halving: a 10 ns step gives a falling edge at 5 ns past each step start.
  const long half_step = header.step_length_ns / 2;
  for (std::size_t step = 0; step < steps; ++step) {
    const long time = static_cast<long>(step) * header.step_length_ns;
    out << '#' << time << '\n';
    // At step 0, every signal's value is written inside $dumpvars; later steps write only the
    // signals whose value differs from the previous step.
    if (step == 0) out << "$dumpvars\n";
    if (has_clock) write_change(out, declared.front(), "1");
    for (std::size_t s = first_sampled; s < declared.size(); ++s) {
      const std::string value = value_at(*declared[s].signal, step);
      if (step == 0 || value != value_at(*declared[s].signal, step - 1))
        write_change(out, declared[s], value);
    }
    if (step == 0) out << "$end\n";
    // The falling edge after the last step is the half step that closes the dump.
    if (has_clock)
      out << '#' << time + half_step << '\n'
          << "0" << declared.front().code << '\n';
  }
}
