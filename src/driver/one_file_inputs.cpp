// The warning on inputs of one file only.
#include "driver/one_file_inputs.h"

#include <vector>

namespace {

constexpr std::size_t names_shown = 5;

// The user's inputs of `inputs` that `other` lacks, in the order of names.
std::vector<std::string> missing_from(const std::set<std::string>& inputs,
                                      const std::set<std::string>& other) {
  std::vector<std::string> missing;
  for (const std::string& name : inputs)
    if (name.find('#') == std::string::npos && other.count(name) == 0)
      missing.push_back(name);
  return missing;
}

// "input x of a.blif is not an input of b.blif", or for several
// "inputs x, y and 3 more of a.blif are not inputs of b.blif".
std::string clause(const std::vector<std::string>& names,
                   const std::string& file, const std::string& other_file) {
  const bool one = names.size() == 1;
  std::string text = one ? "input " : "inputs ";
  for (std::size_t i = 0; i < names.size() && i < names_shown; ++i)
    text += (i == 0 ? "" : ", ") + names[i];
  if (names.size() > names_shown)
    text += " and " + std::to_string(names.size() - names_shown) + " more";
  return text + " of " + file +
         (one ? " is not an input of " : " are not inputs of ") + other_file;
}

}  // namespace

std::string one_file_inputs_warning(
    const std::string& first_file, const std::set<std::string>& first_inputs,
    const std::string& second_file,
    const std::set<std::string>& second_inputs) {
  const std::vector<std::string> first_only =
      missing_from(first_inputs, second_inputs);
  const std::vector<std::string> second_only =
      missing_from(second_inputs, first_inputs);
  if (first_only.empty() && second_only.empty()) return "";
  std::string line = "warning: ";
  if (!first_only.empty()) line += clause(first_only, first_file, second_file);
  if (!first_only.empty() && !second_only.empty()) line += ", and ";
  if (!second_only.empty())
    line += clause(second_only, second_file, first_file);
  const bool one = first_only.size() + second_only.size() == 1;
  return line + (one ? "; it is a free input\n" : "; they are free inputs\n");
}
