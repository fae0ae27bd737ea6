// The user's names of a combinational cycle's signals.
#include "driver/cycle_names.h"

#include <algorithm>

namespace {

void add_once(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end())
    names.push_back(name);
}

std::string listed(const std::vector<std::string>& names,
                   const std::string& file) {
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ", ") + name;
  return text + " in " + file;
}

}  // namespace

std::string cycle_signals_text(const std::vector<std::string>& product_names,
                               const std::string& first_blif,
                               const std::string& second_blif) {
  // Index 0 gathers the first file's names and index 1 the second's.
  const std::string prefixes[] = {"autom1_", "autom2_"};
  std::vector<std::string> in_file[2];
  for (const std::string& name : product_names)
    for (int f = 0; f < 2; ++f)
      if (name.rfind(prefixes[f], 0) == 0) {
        const std::string user = name.substr(prefixes[f].size());
        add_once(in_file[f], user.substr(0, user.find('#')));
      }
  // When no name carries either prefix, the names are joined as given, without any file name.
  if (in_file[0].empty() && in_file[1].empty()) {  // not the product's names
    std::string text;
    for (const std::string& name : product_names)
      text += (text.empty() ? "" : ", ") + name;
    return text;
  }
  // Only the file that has cycle signals is named when the other has none.
  if (in_file[1].empty()) return listed(in_file[0], first_blif);
  if (in_file[0].empty()) return listed(in_file[1], second_blif);
  return listed(in_file[0], first_blif) + " and " +
         listed(in_file[1], second_blif);
}
