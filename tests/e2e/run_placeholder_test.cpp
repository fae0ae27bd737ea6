// Until the equivalence run is part of the build, a run with two readable
// inputs must say so and fail: never a verdict, never exit code 0. Remove
// this file together with the placeholder run.
#include "orvane_process.h"

#include <gtest/gtest.h>

TEST(run_placeholder, readable_inputs_end_with_a_clear_failure_and_an_empty_log)
{
    scratch_folder folder;
    write_file(folder.file("a.blif"), ".model a\n.end\n");
    write_file(folder.file("b.blif"), ".model b\n.end\n");

    const process_outcome outcome = run_orvane_headless({"a", "b"}, folder.path());

    EXPECT_EQ(outcome.standard_output, "parsing of a.blif and b.blif\n");
    EXPECT_EQ(outcome.standard_error,
              "equivalence checking is not available in this build of orvane\n");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_TRUE(file_exists(folder.file("a_b.log")));
    EXPECT_EQ(read_file(folder.file("a_b.log")), "");
    EXPECT_FALSE(file_exists(folder.file("a_b.rst")));
}
