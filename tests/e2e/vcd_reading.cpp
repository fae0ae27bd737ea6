// Reading a Value Change Dump of one-bit signals.
#include "vcd_reading.h"

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

// The name of an escaped identifier: the leading '\\' dropped and every
// \xHH turned back into its byte. Any other reference is the name.
std::string unescaped(const std::string& reference) {
  // A reference that does not start with a backslash, the empty one included, is already the name
  // and comes back unchanged.
  if (reference.empty() || reference[0] != '\\') return reference;
  std::string name;
  for (std::size_t i = 1; i < reference.size(); ++i) {
    // An escape needs the backslash, the 'x' and two more characters, so i + 3 must still be
    // inside the reference. The i += 3 below, with the loop's ++i, steps over all four characters;
    // a shorter tail is copied as it stands.
    if (reference[i] == '\\' && i + 3 < reference.size() &&
        reference[i + 1] == 'x') {
      name +=
          static_cast<char>(std::stoi(reference.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      name += reference[i];
    }
  }
  return name;
}

// The words up to the next "$end", which is consumed.
bool words_to_end(std::istringstream& in, std::vector<std::string>& words) {
  // Clearing first means callers see only this directive's words. On false, the stream ended
  // before any "$end" and words holds whatever was read.
  words.clear();
  for (std::string word; in >> word;) {
    if (word == "$end") return true;
    words.push_back(word);
  }
  return false;
}

}  // namespace

// Declarations are read until $enddefinitions, then value changes. The first problem stops reading
// and returns the dump with error set and the rest left as far as it got.
vcd_contents read_vcd(const std::string& text) {
  vcd_contents dump;
  std::istringstream in(text);
  std::vector<std::string> path;
  struct declared_signal {
    std::string name;
    std::vector<std::string> bits;  // most significant first
  };
  // Maps a $var identifier code to the signal's full name and its bit names, most significant
  // first; change() uses it to spread a value over the bits.
  std::map<std::string, declared_signal> name_of_code;
  std::set<std::string> declared;
  std::map<std::string, std::vector<std::string>> vector_bits;
  std::vector<std::string> words;
  // Only the first error is kept; the lambda returns a copy of the dump so each caller can return
  // it directly.
  auto fail = [&](const std::string& what) {
    if (dump.error.empty()) dump.error = what;
    return dump;
  };

  std::string word;
  bool definitions_done = false;
  while (!definitions_done && in >> word) {
    if (word == "$enddefinitions") {
      if (!words_to_end(in, words) || !words.empty())
        return fail("$enddefinitions without $end");
      definitions_done = true;
    } else if (word == "$date" || word == "$version" || word == "$comment") {
      if (!words_to_end(in, words)) return fail(word + " without $end");
    } else if (word == "$timescale") {
      if (!words_to_end(in, words) || words.empty())
        return fail("bad $timescale");
      for (const std::string& w : words)
        dump.timescale += (dump.timescale.empty() ? "" : " ") + w;
    } else if (word == "$scope") {
      // "$scope module top $end" gives the words "module" and "top"; the name is pushed onto path,
      // and scopes gets the joined path, e.g. "top.inner".
      if (!words_to_end(in, words) || words.size() != 2)
        return fail("bad $scope");
      path.push_back(words[1]);
      std::string scope;
      for (const std::string& part : path)
        scope += (scope.empty() ? "" : ".") + part;
      dump.scopes.push_back(scope);
    } else if (word == "$upscope") {
      // An $upscope with no open scope is refused rather than popping an empty path.
      if (!words_to_end(in, words) || !words.empty() || path.empty())
        return fail("bad $upscope");
      path.pop_back();
    } else if (word == "$var") {
      // The words are type, width, identifier code, reference and an optional range, and a signal
      // must sit inside a scope.
      if (!words_to_end(in, words) ||
          (words.size() != 4 && words.size() != 5) || path.empty())
        return fail("bad $var");
      std::string name;
      for (const std::string& part : path) name += part + ".";
      name += unescaped(words[3]);
      // A second $var with an identifier code already in use, or with the same full name, is
      // refused.
      if (name_of_code.count(words[2]) != 0 || declared.count(name) != 0)
        return fail("signal declared twice: " + name);
      declared.insert(name);
      std::vector<std::string> bits;
      // With no range, only a one-bit width is accepted, and the bit is named by the signal's full
      // name alone.
      if (words.size() == 4) {
        if (words[1] != "1")
          return fail("signal " + name + " is " + words[1] +
                      " bits wide without a range");
        bits.push_back(name);
      } else {
        int msb = 0;
        int lsb = 0;
        char colon = 0;
        // substr(1) drops the '['; msb, the colon and lsb are read, and the ']' is checked on the
        // word itself. For "[3:0]" the width |3 - 0| + 1 = 4 must equal the declared width.
        std::istringstream range(words[4].substr(1));
        if (words[4].front() != '[' || words[4].back() != ']' ||
            !(range >> msb >> colon >> lsb) || colon != ':' ||
            std::abs(msb - lsb) + 1 != std::stoi(words[1]))
          return fail("bad range " + words[4] + " of " + name);
        // The bits are walked from msb to lsb in whichever direction applies: [3:0] gives q[3],
        // q[2], q[1], q[0], and [0:3] gives q[0] up to q[3], so their order matches a value
        // written most significant first.
        for (int i = msb;; i += msb > lsb ? -1 : 1) {
          bits.push_back(name + "[" + std::to_string(i) + "]");
          if (i == lsb) break;
        }
        dump.vector_ranges[name] = words[4];
        // Creates an empty value list so the vector is listed even before any time stamp is
        // closed.
        dump.vector_values[name];
        vector_bits[name] = bits;
      }
      for (const std::string& bit : bits) {
        // Catches a bit name already taken, such as a scalar declared as "q[0]" next to a vector q
        // [3:0].
        if (dump.signals.count(bit) != 0)
          return fail("signal declared twice: " + bit);
        dump.signals[bit] = "";
        dump.kinds[bit] = words[0];
      }
      name_of_code[words[2]] = {name, bits};
    } else {
      return fail("unexpected word in the definitions: " + word);
    }
  }
  if (!definitions_done) return fail("no $enddefinitions");
  if (!path.empty()) return fail("a scope is not closed");

  // Holds each bit's latest value, which carries over from stamp to stamp because a dump records
  // only changes.
  std::map<std::string, char> current;
  // Appends one character per bit, and one string per vector, for the stamp just finished; a bit
  // never set so far gets '?'.
  auto close_time_stamp = [&]() {
    for (auto& [name, values] : dump.signals) {
      const auto found = current.find(name);
      values += found == current.end() ? '?' : found->second;
    }
    for (auto& [name, values] : dump.vector_values) {
      std::string value;
      for (const std::string& bit : vector_bits[name]) {
        const auto found = current.find(bit);
        value += found == current.end() ? '?' : found->second;
      }
      values.push_back(value);
    }
  };
  auto change = [&](const std::string& code, std::string value) -> bool {
    const auto signal = name_of_code.find(code);
    // Refuses an unknown code and any change before the first time stamp.
    if (signal == name_of_code.end() || dump.times.empty()) return false;
    const std::vector<std::string>& bits = signal->second.bits;
    // A shorter value is extended on the left: with x or z when it
    // begins with one, else with 0.
    const char fill = value[0] == 'x' || value[0] == 'z' ? value[0] : '0';
    // With the fill taken from the first character, b10 on four bits becomes "0010", bx becomes
    // "xxxx" and bz1 becomes "zzz1". A value wider than the signal is refused.
    if (value.size() > bits.size()) return false;
    value.insert(value.begin(), bits.size() - value.size(), fill);
    for (std::size_t i = 0; i < bits.size(); ++i) current[bits[i]] = value[i];
    return true;
  };
  while (in >> word) {
    if (word[0] == '#') {
      // Stamps must strictly increase. The previous stamp is closed only when the next one begins,
      // so changes after "#10" count for time 10.
      const long time = std::stol(word.substr(1));
      if (!dump.times.empty()) {
        if (time <= dump.times.back())
          return fail("time stamps do not increase at " + word);
        close_time_stamp();
      }
      dump.times.push_back(time);
    } else if (word == "$dumpvars" || word == "$end") {
      continue;
    } else if (word[0] == 'b' || word[0] == 'B') {
      // After 'b', the value and then the identifier code follow as separate words, e.g. "b0101
      // !".
      std::string value = word.substr(1);
      std::string code;
      // Lower-casing lets X and Z be accepted as x and z.
      for (char& c : value) c = static_cast<char>(std::tolower(c));
      if (value.empty() ||
          value.find_first_not_of("01xz") != std::string::npos ||
          !(in >> code) || !change(code, value))
        return fail("bad vector value change: " + word + " " + code);
    } else if (std::string("01xXzZ").find(word[0]) != std::string::npos) {
      // For a scalar change, the first character is the value and the rest is the code: "1!" sets
      // code "!" to '1'.
      if (!change(word.substr(1),
                  std::string(1, static_cast<char>(std::tolower(word[0])))))
        return fail("bad value change: " + word);
    } else {
      return fail("unexpected word in the value changes: " + word);
    }
  }
  // Closes the last stamp. With no stamp at all, every signal keeps an empty value string.
  if (!dump.times.empty()) close_time_stamp();
  // Because values carry over, a '?' can only sit in the stamps before a bit's first change, and
  // the first stamp is one of them.
  for (const auto& [name, values] : dump.signals)
    if (values.find('?') != std::string::npos)
      return fail("signal without a value at time 0: " + name);
  return dump;
}
