// The set form of an ordered set of indexes, as messages and dumps write it:
// "{", the members ascending separated by ",", "}"; no blanks.
#include <ostream>
#include <set>

std::ostream& operator<<(std::ostream& os, const std::set<long>& s) {
  os << "{";
  bool first = true;
  for (long member : s) {
    if (!first) os << ",";
    os << member;
    first = false;
  }
  return os << "}";
}
