// End to end: a run stopped by SIGINT (Ctrl-C) or SIGTERM (timeout, kill)
// while it explores. It ends with the shell's code for the signal, says so
// on standard error, and leaves the log and the result file as written so
// far (flushed), and no waveform of an earlier run.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// A counter of `bits` registers that counts while `en` is 1; its carry out
// is the output. Against itself it has 2^bits states to explore.
std::string counter(int bits)
{
    std::string text = ".model counter\n.inputs en\n.outputs y\n";
    for (int i = 0; i < bits; ++i)
        text += ".latch n" + std::to_string(i) + " q" + std::to_string(i) + " 0\n";
    text += ".names en c0\n1 1\n";
    for (int i = 0; i < bits; ++i) {
        const std::string q = "q" + std::to_string(i);
        const std::string c = "c" + std::to_string(i);
        text += ".names " + q + " " + c + " n" + std::to_string(i) + "\n10 1\n01 1\n";
        text += ".names " + q + " " + c + " c" + std::to_string(i + 1) + "\n11 1\n";
    }
    return text + ".names c" + std::to_string(bits) + " y\n1 1\n.end\n";
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct signal_case {
    int signal_number;
    const char* line;
    int exit_code;
};

class interrupted_run : public testing::TestWithParam<signal_case> {};

TEST_P(interrupted_run, ends_with_the_signals_code_and_its_files_flushed)
{
    const signal_case& c = GetParam();
    scratch_folder folder;
    write_file(folder.file("one.blif"), counter(24));
    write_file(folder.file("two.blif"), counter(24));
    write_file(folder.file("one_two.vcd"), "written by an earlier run\n");

    // No limit: the exploration alone, which takes minutes here.
    orvane_process process({"--limit", "0", "one", "two"}, folder.path(), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(process.running()) << "the run ended before it could be interrupted";
    kill(process.id(), c.signal_number);
    const process_outcome outcome = process.wait_for_exit(30);

    EXPECT_EQ(outcome.exit_code, c.exit_code);
    EXPECT_EQ(outcome.standard_output, "parsing of one.blif and two.blif\n");
    EXPECT_EQ(outcome.standard_error, "preparsing file ...\nparsing terminated ...\n"
                                      "preparsing file ...\nparsing terminated ...\n"
                                      + std::string(c.line) + "\n");
    // Both files traced to their end, the result file's header, no verdict.
    EXPECT_EQ(occurrences(read_file(folder.file("one_two.log")), "definition finale"), 2u);
    EXPECT_EQ(read_file(folder.file("one_two.rst")), "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n");
    EXPECT_FALSE(file_exists(folder.file("one_two.vcd")));
}

INSTANTIATE_TEST_SUITE_P(signals, interrupted_run,
                         testing::Values(signal_case{SIGINT, "run interrupted by SIGINT", 130},
                                         signal_case{SIGTERM, "run interrupted by SIGTERM", 143}),
                         [](const testing::TestParamInfo<signal_case>& info) {
                             return std::string(info.param.signal_number == SIGINT ? "sigint"
                                                                                  : "sigterm");
                         });

}  // namespace
