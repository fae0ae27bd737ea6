// Verilog arguments, their stems, and file and module names written into a
// yosys script.
#include "verilog/verilog_names.h"

namespace {

// The strict `>` requires something before the ending, so ".v" alone is not a Verilog argument.
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() > end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool is_control(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value < 0x20 || value == 0x7f;
}

}  // namespace

bool is_verilog_argument(const std::string& argument) {
  return ends_with(argument, ".v") || ends_with(argument, ".sv");
}

bool is_systemverilog_argument(const std::string& argument) {
  return ends_with(argument, ".sv");
}

// For example, "a.sv" gives "a". An argument that is exactly ".v" or ".sv" is given back
// unchanged, because ends_with refuses it.
std::string verilog_stem(const std::string& argument) {
  if (ends_with(argument, ".sv"))
    return argument.substr(0, argument.size() - 3);
  if (ends_with(argument, ".v")) return argument.substr(0, argument.size() - 2);
  return argument;
}

// The name is scanned from its start, and the first bad byte decides the reason; "" means yosys
// can be handed the name.
std::string yosys_file_name_problem(const std::string& file_name) {
  for (const char byte : file_name) {
    if (byte == '"') return "it holds a double quote";
    if (is_control(byte)) return "it holds a control character";
  }
  return "";
}

// For example, "-x[1].v" becomes "./-x\[1\].v" inside double quotes. Only the first byte is
// checked, so any name that begins with '-', '+' or '~' gets "./", whatever follows it.
std::string yosys_file_argument(const std::string& file_name) {
  std::string argument = "\"";
  const char first = file_name.empty() ? '\0' : file_name[0];
  if (first == '-' || first == '+' || first == '~') argument += "./";
  for (const char byte : file_name) {
    if (byte == '\\' || byte == '*' || byte == '?' || byte == '[' ||
        byte == ']')
      argument += '\\';
    argument += byte;
  }
  return argument + "\"";
}

// Every byte at 0x20 or below (the blank and control characters) or at 0x7f and above (DEL and
// non-ASCII bytes) is refused.
bool yosys_module_name_usable(const std::string& name) {
  if (name.empty() || name[0] == '-') return false;
  for (const char byte : name) {
    const auto value = static_cast<unsigned char>(byte);
    if (value <= 0x20 || value >= 0x7f || byte == '"' || byte == ';' ||
        byte == '#')
      return false;
  }
  return true;
}
