// End to end: a not-equivalent verdict writes NAME1_NAME2.vcd beside the
// result file, the first violating path as a waveform that the tests' own
// BLIF simulator confirms (waveform_check.h); an equivalent verdict writes
// none. Pairs: the shipped examples, small files that reach the corners of
// the dump (free registers, a register that is also an output, names a VCD
// reader could mistake, two files of one name), and published circuits
// against mutants with one cover literal flipped.
#include "cover_mutation.h"
#include "orvane_process.h"
#include "waveform_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";

std::string corpus_folder()
{
    if (const char* corpus = std::getenv("ORVANE_CORPUS"))
        return corpus;
    return std::string(ORVANE_SOURCE_DIR) + "/../shared/blif";
}

struct pair_run {
    process_outcome outcome;
    std::string result;
    std::string waveform;
    bool waveform_exists = false;
};

// Writes both files (their names may hold a folder) and runs orvane on them.
pair_run run_pair(const std::string& first_name, const std::string& first_text,
                  const std::string& second_name, const std::string& second_text)
{
    scratch_folder folder;
    for (const auto& [name, text] : {std::pair{first_name, first_text}, {second_name, second_text}}) {
        std::filesystem::create_directories(
            std::filesystem::path(folder.file(name + ".blif")).parent_path());
        write_file(folder.file(name + ".blif"), text);
    }
    const std::string stem =
        first_name + "_" + std::filesystem::path(second_name).filename().string();
    pair_run run;
    run.outcome = run_orvane_headless({first_name, second_name}, folder.path());
    run.result = read_file(folder.file(stem + ".rst"));
    run.waveform_exists = file_exists(folder.file(stem + ".vcd"));
    run.waveform = read_file(folder.file(stem + ".vcd"));
    return run;
}

bool not_equivalent(const pair_run& run)
{
    return run.outcome.exit_code == 0
           && run.outcome.standard_output.find("are not equivalent !!!") != std::string::npos;
}

struct dump_case {
    const char* what;
    std::string first_name;
    std::string first_text;
    std::string second_name;
    std::string second_text;
    std::string first_scope;
    std::string second_scope;
};

const std::string f_is_a = ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_not_a = ".model m\n.inputs a\n.outputs f\n.names a f\n0 1\n.end\n";
const std::string c1 = ".model c1\n.inputs a b c\n.outputs o\n.names a b t\n11 1\n"
                       ".names t a c o\n011 1\n.end\n";
const std::string d1 = ".model d1\n.inputs a b c\n.outputs o\n.names a b t\n11 1\n"
                       ".names t a c o\n010 1\n.end\n";
const std::string reset = ".model reset\n.inputs a\n.outputs f\n.latch a r 0\n"
                          ".names r f\n1 1\n.end\n";
// A register without initial value, read at the first step: only a start
// at 1 differs from `reset`, so the dump must start it at 1.
const std::string bare = ".model bare\n.inputs a\n.outputs f\n.latch a q re clk\n"
                         ".names q f\n1 1\n.end\n";
const std::string care = ".model care\n.inputs a b\n.outputs f\n.names a b f\n11 1\n"
                         ".exdc\n.names a b f\n01 1\n.end\n";
const std::string b_only = ".model b_only\n.inputs a b\n.outputs f\n.names b f\n1 1\n.end\n";
// A two-bit counter enabled by "$end" (a VCD keyword), its registers
// driving the outputs v[0] and v<1> directly, against one whose high bit
// toggles on every enabled step: they part when the count reaches 1.
const std::string counter = ".model counter\n.inputs $end\n.outputs v[0] v<1>\n"
                            ".latch n0 v[0] 0\n.latch n1 v<1> 0\n"
                            ".names $end v[0] n0\n10 1\n01 1\n"
                            ".names $end v[0] v<1> n1\n-01 1\n0-1 1\n110 1\n.end\n";
const std::string toggler = ".model toggler\n.inputs $end\n.outputs v[0] v<1>\n"
                            ".latch n0 v[0] 0\n.latch n1 v<1> 0\n"
                            ".names $end v[0] n0\n10 1\n01 1\n"
                            ".names $end v<1> n1\n10 1\n01 1\n.end\n";

std::vector<dump_case> dump_cases()
{
    const std::string binary = read_file(examples + "controller_binary.blif");
    const std::string wrong = read_file(examples + "controller_onehot_wrong.blif");
    return {
        {"shipped controllers, one wrong transition", "controller_binary", binary,
         "controller_onehot_wrong", wrong, "controller_binary", "controller_onehot_wrong"},
        {"one step, no register", "one", f_is_a, "two", f_is_not_a, "one", "two"},
        {"a split on a product", "one", c1, "two", d1, "one", "two"},
        {"a register of unknown initial value", "one", bare, "two", reset, "one", "two"},
        {"an external don't-care network", "one", care, "two", b_only, "one", "two"},
        {"registers that are outputs, odd names", "one", counter, "two", toggler, "one", "two"},
        {"two files of one name", "one", f_is_a, "sub/one", f_is_not_a, "one_1", "one_2"},
    };
}

TEST(waveform_dump, the_first_path_replays_on_both_files)
{
    for (const dump_case& c : dump_cases()) {
        SCOPED_TRACE(c.what);
        const pair_run run = run_pair(c.first_name, c.first_text, c.second_name, c.second_text);
        ASSERT_TRUE(not_equivalent(run)) << run.outcome.standard_output;
        ASSERT_TRUE(run.waveform_exists);
        EXPECT_EQ(waveform_disagreement(run.waveform, run.result, {c.first_text, c.first_scope},
                                        {c.second_text, c.second_scope}),
                  "");
    }
}

TEST(waveform_dump, equivalent_files_leave_no_dump)
{
    const pair_run run = run_pair("controller_binary", read_file(examples + "controller_binary.blif"),
                                  "controller_onehot", read_file(examples + "controller_onehot.blif"));
    EXPECT_NE(run.outcome.standard_output.find(" are equivalent\n"), std::string::npos);
    EXPECT_FALSE(run.waveform_exists);
}

// Published circuits that check in well under a second each, against two
// mutants each; a mutant that happens to be equivalent must leave no dump.
const char* const corpus_circuits[] = {"mcnc/dk27",  "mcnc/bbtas",   "mcnc/lion9",
                                       "mcnc/train4", "mcnc/beecount", "iscas89/s27",
                                       "iscas89/s208.1", "iscas89/s386"};

TEST(waveform_dump, published_circuits_against_mutants_replay)
{
    if (!std::filesystem::exists(corpus_folder()))
        GTEST_SKIP() << "no corpus in " << corpus_folder() << ": the published circuits are skipped";
    int dumps = 0;
    for (const char* circuit : corpus_circuits) {
        const std::string original = read_file(corpus_folder() + "/" + circuit + ".blif");
        ASSERT_FALSE(original.empty()) << circuit;
        for (const literal_position& position : chosen_literals(original, 2)) {
            const std::string mutant = flip_literal(original, position);
            SCOPED_TRACE(std::string(circuit) + ", mutant at line " + std::to_string(position.line + 1)
                         + ", column " + std::to_string(position.column + 1));
            const pair_run run = run_pair("c", original, "mutant", mutant);
            ASSERT_EQ(run.outcome.exit_code, 0) << run.outcome.standard_error;
            if (!not_equivalent(run)) {
                EXPECT_FALSE(run.waveform_exists);
                continue;
            }
            ++dumps;
            ASSERT_TRUE(run.waveform_exists);
            EXPECT_EQ(waveform_disagreement(run.waveform, run.result, {original, "c"},
                                            {mutant, "mutant"}),
                      "");
        }
    }
    std::cout << "[waveform] " << dumps << " dumps of published circuits replayed" << std::endl;
}

}  // namespace
