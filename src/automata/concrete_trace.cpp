// The names of the inputs that give free starting values.
#include "automata/concrete_trace.h"

const char* const starting_value_suffix = "#init";

bool is_starting_value(const std::string& name) {
  const std::string suffix = starting_value_suffix;
  return name.size() > suffix.size() &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
