// What the arguments ask for and the names of the files of a run.
#include "command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct decision_case {
    std::vector<const char*> arguments;  // without the program name
    command_kind expected;
};

TEST(decide_command, decides_on_the_first_argument)
{
    const std::vector<decision_case> cases = {
        {{}, command_kind::usage_error},
        {{"a"}, command_kind::usage_error},
        {{"-x"}, command_kind::usage_error},
        {{"-h"}, command_kind::help},
        {{"-h", "a", "b"}, command_kind::help},
        {{"-h", "-v"}, command_kind::help},
        {{"-v"}, command_kind::version},
        {{"-v", "a"}, command_kind::version},
        {{"a", "-h"}, command_kind::equivalence_run},
        {{"a", "b"}, command_kind::equivalence_run},
        {{"a", "b", "c"}, command_kind::equivalence_run},
        {{"-hv"}, command_kind::usage_error},
        {{"-hv", "b"}, command_kind::equivalence_run},
    };
    for (const decision_case& c : cases) {
        std::vector<const char*> argv = {"orvane"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string shown = "orvane";
        for (const char* argument : c.arguments)
            shown += std::string(" ") + argument;
        EXPECT_EQ(decide_command(static_cast<int>(argv.size()), argv.data()), c.expected) << shown;
    }
}

struct names_case {
    std::string name1;
    std::string name2;
    run_file_names expected;
};

TEST(derive_file_names, joins_the_arguments_beside_the_first_input)
{
    const std::vector<names_case> cases = {
        {"a", "b", {"a.blif", "b.blif", "a_b.log", "a_b.rst"}},
        {"A.x", "b c", {"A.x.blif", "b c.blif", "A.x_b c.log", "A.x_b c.rst"}},
        {"dir1/a", "dir2/b", {"dir1/a.blif", "dir2/b.blif", "dir1/a_b.log", "dir1/a_b.rst"}},
        {"dir1/a", "b", {"dir1/a.blif", "b.blif", "dir1/a_b.log", "dir1/a_b.rst"}},
        {"a", "x/y/b", {"a.blif", "x/y/b.blif", "a_b.log", "a_b.rst"}},
        {"/abs/a", "/abs/b", {"/abs/a.blif", "/abs/b.blif", "/abs/a_b.log", "/abs/a_b.rst"}},
        {"a", "-h", {"a.blif", "-h.blif", "a_-h.log", "a_-h.rst"}},
    };
    for (const names_case& c : cases) {
        const run_file_names names = derive_file_names(c.name1, c.name2);
        EXPECT_EQ(names.first_blif, c.expected.first_blif);
        EXPECT_EQ(names.second_blif, c.expected.second_blif);
        EXPECT_EQ(names.log, c.expected.log) << c.name1 << " " << c.name2;
        EXPECT_EQ(names.result, c.expected.result) << c.name1 << " " << c.name2;
    }
}

TEST(message_texts, carry_the_version_string)
{
    EXPECT_STREQ(orvane_version, "0.2.0");
    EXPECT_EQ(version_text(), "orvane : version  0.2.0");
    const std::string help = help_text();
    const std::string second_line_end = " version 0.2.0\n\n   syntax:";
    EXPECT_NE(help.find("\n        "), std::string::npos);
    EXPECT_NE(help.find(second_line_end), std::string::npos);
    const std::string usage = usage_text();
    EXPECT_EQ(usage.substr(usage.size() - 16), "\n   or orvane -h");
}

}  // namespace
