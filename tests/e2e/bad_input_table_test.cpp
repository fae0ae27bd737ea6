// End to end: broken, odd and hostile inputs. Each run ends by itself with
// its message and exit code, and leaves nothing in its folder but the two
// inputs, name1_name2.log and, after a verdict, name1_name2.rst. Big inputs
// (a name of a million characters, ten thousand names on one line, a
// hundred thousand rows) are generated here, never stored.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string progress = "parsing of one.blif and two.blif\n";
const std::string both_read = "preparsing file ...\nparsing terminated ...\n"
                              "preparsing file ...\nparsing terminated ...\n";
const std::string equivalent = progress + "File one.blif and file two.blif are equivalent\n";
const std::string f_is_a = ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";

// The whole contents of the folder after a run, by name.
std::set<std::string> folder_contents(const std::string& path)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.insert(entry.path().filename().string());
    return names;
}

const std::set<std::string> inputs_and_log = {"one.blif", "two.blif", "one_two.log"};
const std::set<std::string> inputs_log_and_result = {"one.blif", "two.blif", "one_two.log",
                                                     "one_two.rst"};
// A not-equivalent verdict adds the waveform of its first path.
const std::set<std::string> inputs_log_result_and_waveform = {
    "one.blif", "two.blif", "one_two.log", "one_two.rst", "one_two.vcd"};

struct bad_input_run {
    process_outcome outcome;
    std::set<std::string> left;  // the folder's contents afterwards
    std::string log;
    std::string result;
};

// Runs orvane one two in a fresh folder holding the given inputs; prepare
// may change the folder before the run.
template <typename Prepare>
bad_input_run run_on(const std::string& first, const std::string& second, Prepare prepare)
{
    scratch_folder folder;
    write_file(folder.file("one.blif"), first);
    write_file(folder.file("two.blif"), second);
    prepare(folder);
    orvane_process process({"one", "two"}, folder.path(), "");
    bad_input_run run{process.wait_for_exit(120), {}, {}, {}};
    std::error_code ignored;
    std::filesystem::permissions(folder.file("one.blif"), std::filesystem::perms::owner_all,
                                 ignored);
    run.left = folder_contents(folder.path());
    run.log = read_file(folder.file("one_two.log"));
    run.result = read_file(folder.file("one_two.rst"));
    return run;
}

bad_input_run run_on(const std::string& first, const std::string& second)
{
    return run_on(first, second, [](const scratch_folder&) {});
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A syntax error in the first file: its message, the window's text on
// standard error (no display), exit code 1, only the log written.
void expect_syntax_error(const bad_input_run& run, const std::string& message)
{
    EXPECT_EQ(run.outcome.standard_output, progress);
    EXPECT_TRUE(contains(run.outcome.standard_error, message)) << run.outcome.standard_error;
    // The window's text (standard error without a display): the file, then
    // the reader's line that says where.
    const std::string& errors = run.outcome.standard_error;
    const std::string window = "parsing error in file one.blif\none.blif, line ";
    const size_t at = errors.rfind(window);
    EXPECT_NE(at, std::string::npos) << errors;
    if (at != std::string::npos) {
        EXPECT_TRUE(ends_with(errors, "\n")) << errors;
        EXPECT_EQ(errors.find('\n', at + window.size()), errors.size() - 1) << errors;
    }
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.left, inputs_and_log);
}

std::string random_bytes(unsigned seed, size_t count)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(1, 255);  // a NUL byte is refused before
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

std::string with_crlf(const std::string& text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

std::string without_cr(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST(bad_input_table, an_empty_file_is_a_syntax_error)
{
    expect_syntax_error(run_on("", f_is_a), "syntax error, unexpected $end, expecting TOKEN_model");
}

TEST(bad_input_table, random_bytes_are_a_syntax_error)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const bad_input_run run = run_on(random_bytes(seed, 4096), f_is_a);
        expect_syntax_error(run, "syntax error, unexpected");
    }
}

TEST(bad_input_table, a_folder_given_as_input_cannot_be_opened)
{
    const bad_input_run run = run_on(f_is_a, "", [](const scratch_folder& folder) {
        std::filesystem::remove(folder.file("two.blif"));
        std::filesystem::create_directory(folder.file("two.blif"));
    });

    EXPECT_EQ(run.outcome.standard_output, progress);
    EXPECT_EQ(run.outcome.standard_error, "cannot open input file two.blif\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.left, inputs_and_log);
}

TEST(bad_input_table, an_unreadable_file_cannot_be_opened)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, who reads a file of mode 000 all the same";
    const bad_input_run run = run_on(f_is_a, f_is_a, [](const scratch_folder& folder) {
        chmod(folder.file("one.blif").c_str(), 0);
    });

    EXPECT_EQ(run.outcome.standard_output, progress);
    EXPECT_EQ(run.outcome.standard_error, "cannot open input file one.blif\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.left, inputs_and_log);
}

TEST(bad_input_table, a_file_without_end_is_a_syntax_error)
{
    expect_syntax_error(run_on(".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n", f_is_a),
                        "syntax error, unexpected $end, expecting TOKEN_latch or TOKEN_names "
                        "or TOKEN_end");
}

TEST(bad_input_table, crlf_line_ends_read_like_line_feeds)
{
    const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";
    const std::string binary = read_file(examples + "controller_binary.blif");
    const std::string wrong = read_file(examples + "controller_onehot_wrong.blif");
    ASSERT_FALSE(binary.empty());
    ASSERT_FALSE(wrong.empty());

    const bad_input_run lf = run_on(binary, wrong);
    const bad_input_run crlf = run_on(with_crlf(binary), with_crlf(wrong));

    EXPECT_EQ(crlf.outcome.standard_output, lf.outcome.standard_output);
    EXPECT_EQ(crlf.outcome.standard_error, lf.outcome.standard_error);
    EXPECT_EQ(crlf.outcome.exit_code, 0);
    EXPECT_EQ(crlf.left, inputs_log_result_and_waveform);
    EXPECT_TRUE(contains(crlf.outcome.standard_output, "are not equivalent"));
    // The carriage returns are echoed to the log; apart from them the log is
    // the same, and so is the result file.
    EXPECT_NE(crlf.log, lf.log);
    EXPECT_EQ(without_cr(crlf.log), lf.log);
    EXPECT_EQ(crlf.result, lf.result);
}

TEST(bad_input_table, a_name_of_a_million_characters_is_read)
{
    const std::string name(1000000, 'n');
    const std::string file =
        ".model m\n.inputs " + name + "\n.outputs f\n.names " + name + " f\n0 1\n.end\n";
    const bad_input_run run = run_on(file, file);

    EXPECT_EQ(run.outcome.standard_output, equivalent);
    EXPECT_EQ(run.outcome.standard_error, both_read);
    EXPECT_EQ(run.outcome.exit_code, 0);
    EXPECT_EQ(run.left, inputs_log_and_result);
}

TEST(bad_input_table, a_names_line_of_ten_thousand_names_is_read)
{
    std::string names;
    for (int k = 0; k < 10000; ++k)
        names += " i" + std::to_string(k);
    // The row reads the first name only; the others are don't-cares.
    const std::string file = ".model m\n.inputs" + names + "\n.outputs f\n.names" + names
                             + " f\n1" + std::string(9999, '-') + " 1\n.end\n";
    const bad_input_run run = run_on(file, file);

    EXPECT_EQ(run.outcome.standard_output, equivalent);
    EXPECT_EQ(run.outcome.standard_error, both_read);
    EXPECT_EQ(run.outcome.exit_code, 0);
    EXPECT_EQ(run.left, inputs_log_and_result);
}

TEST(bad_input_table, a_table_of_a_hundred_thousand_rows_is_read)
{
    // Every combination of a, b, c, d, over and over: the table is 1.
    std::string rows;
    for (int k = 0; k < 100000; ++k) {
        for (int bit = 3; bit >= 0; --bit)
            rows += ((k >> bit) & 1) ? '1' : '0';
        rows += " 1\n";
    }
    const std::string tall = ".model m\n.inputs a b c d\n.outputs f\n.names a b c d f\n" + rows
                             + ".end\n";
    const std::string one = ".model m\n.inputs a b c d\n.outputs f\n.names f\n1\n.end\n";
    const bad_input_run run = run_on(tall, one);

    EXPECT_EQ(run.outcome.standard_output, equivalent);
    EXPECT_EQ(run.outcome.standard_error, both_read);
    EXPECT_EQ(run.outcome.exit_code, 0);
    EXPECT_EQ(run.left, inputs_log_and_result);
}

TEST(bad_input_table, a_combinational_cycle_is_named_and_fails)
{
    const std::string cycle =
        ".model m\n.inputs a\n.outputs f\n.names a g f\n11 1\n.names f g\n1 1\n.end\n";
    const bad_input_run run = run_on(cycle, f_is_a);

    EXPECT_EQ(run.outcome.standard_output, progress);
    EXPECT_EQ(run.outcome.standard_error.rfind(
                  both_read + "ERROR! combinational cycle in one.blif or two.blif, through: ", 0),
              0u)
        << run.outcome.standard_error;
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.left, inputs_and_log);
}

TEST(bad_input_table, files_without_a_common_output_differ_on_outputs)
{
    const std::string g_is_a = ".model m\n.inputs a\n.outputs g\n.names a g\n0 1\n.end\n";
    const bad_input_run run = run_on(f_is_a, g_is_a);

    EXPECT_EQ(run.outcome.standard_output,
              progress + "File one.blif and file two.blif differ on outputs !\n");
    EXPECT_EQ(run.outcome.standard_error,
              both_read + "ERROR!\n\n The following outputs list can't be comparated:\n"
                          "\n   - f\n   - g\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.left, inputs_and_log);
}

TEST(bad_input_table, a_file_that_only_declares_inputs)
{
    const std::string inputs_only = ".model m\n.inputs a b\n.end\n";

    // Against itself: no output to compare, so nothing can differ.
    const bad_input_run alone = run_on(inputs_only, inputs_only);
    EXPECT_EQ(alone.outcome.standard_output, equivalent);
    EXPECT_EQ(alone.outcome.standard_error, both_read);
    EXPECT_EQ(alone.outcome.exit_code, 0);
    EXPECT_EQ(alone.left, inputs_log_and_result);

    // Against a file with an output: that output has no partner.
    const bad_input_run paired = run_on(inputs_only, f_is_a);
    EXPECT_EQ(paired.outcome.standard_output,
              progress + "File one.blif and file two.blif differ on outputs !\n");
    EXPECT_EQ(paired.outcome.standard_error,
              both_read + "ERROR!\n\n The following outputs list can't be comparated:\n"
                          "\n   - f\n");
    EXPECT_EQ(paired.outcome.exit_code, 1);
    EXPECT_EQ(paired.left, inputs_and_log);
}

}  // namespace
