// Writing a Value Change Dump.
#include "vcd_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

namespace {

constexpr int first_code = '!';
constexpr int code_count = '~' - '!' + 1;

// A reference spelled like one of these would read as the keyword.
const std::string keywords[] = {"$comment", "$date", "$dumpall", "$dumpoff", "$dumpon",
                                "$dumpvars", "$end", "$enddefinitions", "$scope",
                                "$timescale", "$upscope", "$var", "$version"};

struct declared_signal {
    const vcd_signal* signal;
    std::string code;
};

void declare(std::ostream& out, const vcd_scope& scope, std::vector<declared_signal>& declared)
{
    out << "$scope module " << scope.name << " $end\n";
    for (const vcd_signal& signal : scope.signals) {
        declared.push_back({&signal, vcd_identifier(declared.size())});
        out << "$var " << (signal.is_register ? "reg" : "wire") << " 1 "
            << declared.back().code << ' ' << vcd_reference(signal.name) << " $end\n";
    }
    for (const vcd_scope& inner : scope.scopes)
        declare(out, inner, declared);
    out << "$upscope $end\n";
}

char value_at(const vcd_signal& signal, std::size_t step)
{
    return step < signal.values.size() ? signal.values[step] : 'x';
}

}  // namespace

std::string vcd_identifier(std::size_t n)
{
    std::string code;
    do {
        code += static_cast<char>(first_code + n % code_count);
        n /= code_count;
    } while (n != 0);
    return code;
}

std::string vcd_reference(const std::string& name)
{
    const bool is_keyword = std::find(std::begin(keywords), std::end(keywords), name)
                            != std::end(keywords);
    std::string reference;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f || (i == 0 && is_keyword)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            reference += escaped;
        } else {
            reference += name[i];
        }
    }
    return reference;
}

std::string vcd_scope_name(const std::string& name)
{
    std::string scope;
    for (const char c : name)
        scope += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    if (scope.empty() || std::isdigit(static_cast<unsigned char>(scope[0])) != 0)
        scope.insert(scope.begin(), '_');
    return scope;
}

void write_vcd(std::ostream& out, const vcd_header& header, const vcd_scope& top)
{
    out << "$date\n    " << header.date << "\n$end\n";
    out << "$version\n    " << header.version << "\n$end\n";
    out << "$timescale 1 ns $end\n";
    std::vector<declared_signal> declared;
    declare(out, top, declared);
    out << "$enddefinitions $end\n";

    std::size_t steps = 0;
    for (const declared_signal& d : declared)
        steps = std::max(steps, d.signal->values.size());
    for (std::size_t step = 0; step < steps; ++step) {
        out << '#' << step * header.step_length_ns << '\n';
        if (step == 0)
            out << "$dumpvars\n";
        for (const declared_signal& d : declared) {
            const char value = value_at(*d.signal, step);
            if (step == 0 || value != value_at(*d.signal, step - 1))
                out << value << d.code << '\n';
        }
        if (step == 0)
            out << "$end\n";
    }
}
