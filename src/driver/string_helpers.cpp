// Record splitting and the small string cuts the message windows use.
#include "driver/string_helpers.h"

#include <cstring>

char* Stoa(const std::string& text) {
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

std::string my_before(const std::string& text, int n) {
  if (n <= 0 || text.empty()) return std::string();
  return text.substr(0, static_cast<std::string::size_type>(n));
}

std::string my_after(const std::string& text, int position) {
  if (position < 0) position = 0;
  if (static_cast<std::string::size_type>(position) >= text.size())
    return std::string();
  return text.substr(static_cast<std::string::size_type>(position));
}

// text and rest may be the same string: the record is taken before rest
// changes.
std::string next_record(const std::string& text, char separator,
                        std::string& rest) {
  const std::string::size_type found = text.find(separator);
  if (found == std::string::npos) {
    std::string record = text;
    rest.clear();
    return record;
  }
  std::string record = text.substr(0, found);
  rest = text.substr(found + 1);
  return record;
}

std::vector<std::string> message_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string rest;
  lines.push_back(next_record(text, '\n', rest));
  while (!rest.empty()) lines.push_back(next_record(rest, '\n', rest));
  return lines;
}
