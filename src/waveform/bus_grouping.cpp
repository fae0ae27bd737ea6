// Merging the bits of a bus into one vector.
#include "waveform/bus_grouping.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace {

const std::string register_suffix = "#reg";

struct bus_bit_name {
  std::string bus;    // the vector's name: base and register suffix
  std::string index;  // the text between the brackets
};

bool all_digits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// `base[index]` or `base[index]#regK`; nothing for any other name.
std::optional<bus_bit_name> bus_bit(const std::string& name) {
  std::string core = name;
  std::string suffix;
  const std::size_t hash = name.rfind(register_suffix);
  if (hash != std::string::npos &&
      all_digits(name.substr(hash + register_suffix.size()))) {
    core = name.substr(0, hash);
    suffix = register_suffix;
  }
  if (core.empty() || core.back() != ']') return std::nullopt;
  const std::size_t open = core.rfind('[');
  if (open == std::string::npos || open == 0) return std::nullopt;
  return bus_bit_name{core.substr(0, open) + suffix,
                      core.substr(open + 1, core.size() - open - 2)};
}

// A decimal index without sign or leading zero, small enough for an int.
std::optional<int> plain_index(const std::string& text) {
  if (!all_digits(text) || text.size() > 9 ||
      (text.size() > 1 && text[0] == '0'))
    return std::nullopt;
  return std::stoi(text);
}

struct family {
  std::vector<std::size_t> members;  // positions among the scalars
};

// The vector of a family, or nothing when the family is not a bus.
std::optional<vcd_signal> as_vector(const std::string& bus, const family& f,
                                    const std::vector<vcd_signal>& scalars,
                                    const std::set<std::string>& names) {
  if (f.members.size() < 2 || names.count(bus) != 0) return std::nullopt;
  std::map<int, const vcd_signal*> by_index;
  const bool is_register = scalars[f.members.front()].is_register;
  for (const std::size_t m : f.members) {
    const std::optional<int> index =
        plain_index(bus_bit(scalars[m].name)->index);
    if (!index || scalars[m].is_register != is_register ||
        by_index.count(*index) != 0)
      return std::nullopt;
    by_index[*index] = &scalars[m];
  }
  const int lowest = by_index.begin()->first;
  const int highest = by_index.rbegin()->first;
  if (static_cast<std::size_t>(highest - lowest) + 1 != by_index.size())
    return std::nullopt;
  vcd_signal vector{bus, is_register, {}, true, highest, lowest};
  for (auto bit = by_index.rbegin(); bit != by_index.rend(); ++bit)
    vector.bits.push_back(bit->second->bits.front());
  return vector;
}

}  // namespace

std::vector<vcd_signal> group_buses(const std::vector<vcd_signal>& scalars) {
  std::set<std::string> names;
  std::map<std::string, family> families;
  for (std::size_t s = 0; s < scalars.size(); ++s) {
    names.insert(scalars[s].name);
    if (const std::optional<bus_bit_name> bit = bus_bit(scalars[s].name))
      families[bit->bus].members.push_back(s);
  }
  std::map<std::size_t, vcd_signal>
      vector_at;  // by the position of its first bit
  std::set<std::size_t> merged;
  for (const auto& [bus, f] : families)
    if (std::optional<vcd_signal> vector = as_vector(bus, f, scalars, names)) {
      vector_at.emplace(f.members.front(), std::move(*vector));
      merged.insert(f.members.begin(), f.members.end());
    }
  std::vector<vcd_signal> grouped;
  for (std::size_t s = 0; s < scalars.size(); ++s) {
    if (const auto vector = vector_at.find(s); vector != vector_at.end())
      grouped.push_back(vector->second);
    else if (merged.count(s) == 0)
      grouped.push_back(scalars[s]);
  }
  return grouped;
}
