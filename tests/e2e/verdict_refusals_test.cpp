// End to end: the runs that end without a verdict, or with one that cannot
// be written, each with its message and exit code 1 — a syntax error,
// outputs that cannot be paired (an output "equiv" of one file among them),
// names two product signals would share, a combinational cycle, and a
// result file that cannot be created.
#include "orvane_process.h"
#include "verdict_fixtures/expected_trace.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace verdict_fixtures;

const std::string f_is_a = ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_a_trace =
    expected_trace("m", {"a"}, {"f"}, {table({"a", "f"}, {"1 1"})});
const std::string both_read = "preparsing file ...\nparsing terminated ...\n"
                              "preparsing file ...\nparsing terminated ...\n";
const std::string progress = "parsing of one.blif and two.blif\n";

struct refused_run {
    process_outcome outcome;
    std::string log;
    bool result_exists;
};

refused_run run_pair(const std::string& first, const std::string& second)
{
    scratch_folder folder;
    write_file(folder.file("one.blif"), first);
    write_file(folder.file("two.blif"), second);
    refused_run run{run_orvane_headless({"one", "two"}, folder.path()),
                    read_file(folder.file("one_two.log")),
                    file_exists(folder.file("one_two.rst"))};
    return run;
}

TEST(verdict_refusals, a_syntax_error_shows_its_window_and_fails)
{
    const refused_run run = run_pair(f_is_a, "x\n.model m\n.end\n");

    EXPECT_EQ(run.outcome.standard_output, progress);
    EXPECT_EQ(run.outcome.standard_error,
              "preparsing file ...\nparsing terminated ...\npreparsing file ...\n"
              "syntax error, unexpected TOKEN_ident, expecting TOKEN_model\n"
              "two.blif, line 1: at \"x\"\n"
              "parsing error in file two.blif\n"
              "two.blif, line 1: at \"x\"\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.log, f_is_a_trace);
    EXPECT_FALSE(run.result_exists);
}

TEST(verdict_refusals, a_file_the_reader_stops_on_leaves_the_log_written_so_far)
{
    const refused_run run =
        run_pair(f_is_a, ".model m\n.inputs a\n.outputs a\n.names a\n1\n.end\n");

    EXPECT_EQ(run.outcome.standard_output, progress);
    EXPECT_EQ(run.outcome.standard_error,
              "preparsing file ...\nparsing terminated ...\npreparsing file ...\n"
              "PARSING ERROR: sets of inputs and outputs are not exclusive !\n"
              " --> Found Signal(s): {a}\n\n"
              "preparsing of blif file failed ! aborting ...\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.log, f_is_a_trace);
    EXPECT_FALSE(run.result_exists);
}

TEST(verdict_refusals, outputs_without_a_partner_are_listed_and_fail)
{
    const std::string g_is_a = ".model m\n.inputs a\n.outputs g\n.names a g\n1 1\n.end\n";
    const refused_run run = run_pair(f_is_a, g_is_a);

    const std::string list = "ERROR!\n\n The following outputs list can't be comparated:\n"
                             "\n   - f\n   - g\n";
    EXPECT_EQ(run.outcome.standard_output,
              progress + "File one.blif and file two.blif differ on outputs !\n");
    EXPECT_EQ(run.outcome.standard_error, both_read + list);
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.log, f_is_a_trace + expected_trace("m", {"a"}, {"g"}, {table({"a", "g"}, {"1 1"})}));
    EXPECT_FALSE(run.result_exists);
}

TEST(verdict_refusals, an_output_equiv_of_one_file_is_listed_as_unpaired)
{
    // Merged with the observer's own output it would hide every difference.
    const std::string with_equiv =
        ".model m\n.inputs a\n.outputs equiv f\n.names a equiv\n0 1\n.names a f\n1 1\n.end\n";
    const refused_run run = run_pair(with_equiv, f_is_a);

    EXPECT_EQ(run.outcome.standard_output,
              progress + "File one.blif and file two.blif differ on outputs !\n");
    EXPECT_EQ(run.outcome.standard_error,
              both_read + "ERROR!\n\n The following outputs list can't be comparated:\n"
                          "\n   - equiv\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_FALSE(run.result_exists);
}

TEST(verdict_refusals, an_unpaired_output_named_like_an_input_of_the_other_file_is_listed)
{
    const std::string f_and_g = ".model m\n.inputs a\n.outputs f g\n.names a f\n1 1\n"
                                ".names a g\n0 1\n.end\n";
    const std::string reads_g = ".model m\n.inputs a g\n.outputs f\n.names a g f\n11 1\n.end\n";
    const refused_run run = run_pair(f_and_g, reads_g);

    EXPECT_EQ(run.outcome.standard_output,
              progress + "File one.blif and file two.blif differ on outputs !\n");
    EXPECT_EQ(run.outcome.standard_error,
              both_read + "ERROR!\n\n The following outputs list can't be comparated:\n"
                          "\n   - g\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_FALSE(run.result_exists);
}

TEST(verdict_refusals, a_name_two_product_signals_share_is_named_and_fails)
{
    // The paired output f of the first file becomes the product's autom1_f,
    // which the second file uses as an input name.
    const std::string reads_autom1_f =
        ".model m\n.inputs autom1_f\n.outputs f\n.names autom1_f f\n1 1\n.end\n";
    const refused_run run = run_pair(f_is_a, reads_autom1_f);

    EXPECT_EQ(run.outcome.standard_output, progress);
    EXPECT_EQ(run.outcome.standard_error,
              both_read + "ERROR! in the product of one.blif and two.blif, two signals are "
                          "named autom1_f\n");
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_FALSE(run.result_exists);
}

TEST(verdict_refusals, a_combinational_cycle_is_named_and_fails_without_result_file)
{
    const std::string cycle = ".model m\n.inputs a\n.outputs f\n.names a g f\n11 1\n"
                              ".names f g\n1 1\n.end\n";
    const refused_run run = run_pair(cycle, f_is_a);

    EXPECT_EQ(run.outcome.standard_output, progress);
    // The signals on the cycle are named as the file writes them, never
    // under the product's prefixes nor with the observer's signals.
    const std::string& errors = run.outcome.standard_error;
    const std::string head =
        both_read + "ERROR! combinational cycle in one.blif or two.blif, through: ";
    ASSERT_EQ(errors.substr(0, head.size()), head);
    const std::string named = errors.substr(head.size());
    EXPECT_TRUE(named == "f, g in one.blif\n" || named == "g, f in one.blif\n") << named;
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_FALSE(run.result_exists);
}

TEST(verdict_refusals, a_result_file_that_cannot_be_created_is_named_after_the_verdict)
{
    scratch_folder folder;
    write_file(folder.file("one.blif"), f_is_a);
    write_file(folder.file("two.blif"), f_is_a);
    std::filesystem::create_directory(folder.file("one_two.rst"));

    const process_outcome outcome = run_orvane_headless({"one", "two"}, folder.path());

    EXPECT_EQ(outcome.standard_output,
              progress + "File one.blif and file two.blif are equivalent\n");
    EXPECT_EQ(outcome.standard_error, both_read + "cannot create result file one_two.rst\n");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(read_file(folder.file("one_two.log")), f_is_a_trace + f_is_a_trace);
}

}  // namespace
