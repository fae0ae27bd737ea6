// Reading a Value Change Dump of one-bit signals.
#include "vcd_reading.h"

#include <cctype>
#include <sstream>

namespace {

std::string unescaped(const std::string& reference)
{
    std::string name;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        if (reference[i] == '\\' && i + 3 < reference.size() && reference[i + 1] == 'x') {
            name += static_cast<char>(std::stoi(reference.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            name += reference[i];
        }
    }
    return name;
}

// The words up to the next "$end", which is consumed.
bool words_to_end(std::istringstream& in, std::vector<std::string>& words)
{
    words.clear();
    for (std::string word; in >> word;) {
        if (word == "$end")
            return true;
        words.push_back(word);
    }
    return false;
}

}  // namespace

vcd_contents read_vcd(const std::string& text)
{
    vcd_contents dump;
    std::istringstream in(text);
    std::vector<std::string> path;
    std::map<std::string, std::string> name_of_code;
    std::vector<std::string> words;
    auto fail = [&](const std::string& what) {
        if (dump.error.empty())
            dump.error = what;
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
            if (!words_to_end(in, words))
                return fail(word + " without $end");
        } else if (word == "$timescale") {
            if (!words_to_end(in, words) || words.empty())
                return fail("bad $timescale");
            for (const std::string& w : words)
                dump.timescale += (dump.timescale.empty() ? "" : " ") + w;
        } else if (word == "$scope") {
            if (!words_to_end(in, words) || words.size() != 2)
                return fail("bad $scope");
            path.push_back(words[1]);
            std::string scope;
            for (const std::string& part : path)
                scope += (scope.empty() ? "" : ".") + part;
            dump.scopes.push_back(scope);
        } else if (word == "$upscope") {
            if (!words_to_end(in, words) || !words.empty() || path.empty())
                return fail("bad $upscope");
            path.pop_back();
        } else if (word == "$var") {
            if (!words_to_end(in, words) || words.size() != 4 || path.empty())
                return fail("bad $var");
            if (words[1] != "1")
                return fail("signal " + words[3] + " is not one bit wide");
            std::string name;
            for (const std::string& part : path)
                name += part + ".";
            name += unescaped(words[3]);
            if (name_of_code.count(words[2]) != 0 || dump.signals.count(name) != 0)
                return fail("signal declared twice: " + name);
            name_of_code[words[2]] = name;
            dump.signals[name] = "";
            dump.kinds[name] = words[0];
        } else {
            return fail("unexpected word in the definitions: " + word);
        }
    }
    if (!definitions_done)
        return fail("no $enddefinitions");
    if (!path.empty())
        return fail("a scope is not closed");

    std::map<std::string, char> current;
    auto close_time_stamp = [&]() {
        for (auto& [name, values] : dump.signals) {
            const auto found = current.find(name);
            values += found == current.end() ? '?' : found->second;
        }
    };
    while (in >> word) {
        if (word[0] == '#') {
            const long time = std::stol(word.substr(1));
            if (!dump.times.empty()) {
                if (time <= dump.times.back())
                    return fail("time stamps do not increase at " + word);
                close_time_stamp();
            }
            dump.times.push_back(time);
        } else if (word == "$dumpvars" || word == "$end") {
            continue;
        } else if (std::string("01xXzZ").find(word[0]) != std::string::npos) {
            const auto name = name_of_code.find(word.substr(1));
            if (name == name_of_code.end())
                return fail("value change of an undeclared code: " + word);
            if (dump.times.empty())
                return fail("value change before the first time stamp");
            current[name->second] = static_cast<char>(std::tolower(word[0]));
        } else {
            return fail("unexpected word in the value changes: " + word);
        }
    }
    if (!dump.times.empty())
        close_time_stamp();
    for (const auto& [name, values] : dump.signals)
        if (values.find('?') != std::string::npos)
            return fail("signal without a value at time 0: " + name);
    return dump;
}
