// The set form of an ordered set of indexes, as messages and dumps write it:
// "{", the members ascending separated by ",", "}"; no blanks.
#include <ostream>
#include <set>

#include "expressions/index_set.h"

namespace {

template <class Members>
std::ostream& write_set_form(std::ostream& os, const Members& s) {
  os << "{";
  bool first = true;
  for (long member : s) {
    if (!first) os << ",";
    os << member;
    first = false;
  }
  return os << "}";
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const std::set<long>& s) {
  return write_set_form(os, s);
}

std::ostream& operator<<(std::ostream& os, const index_set& s) {
  return write_set_form(os, s);
}
