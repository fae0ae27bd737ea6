// End to end: the exploration's first share is sized by the pair. A pair of
// circuits of at most 12 registers gets the larger share (the small
// published machines finish within it); as soon as one circuit has more,
// the smaller share brings the pair to the prover sooner.
#include "orvane_process.h"
#include "wide_loader.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// The output reads the first 12 registers of each loader: 2^width states,
// each with 2^width cases, far more work than either share for the
// reference search, which builds every case.
TEST(first_share,
     is_the_smaller_one_when_a_circuit_has_more_than_12_registers) {
  struct share_case {
    int first_width, second_width;
    const char* share;
  };
  const share_case cases[] = {
      {12, 12, "4000000"}, {12, 13, "250000"}, {13, 12, "250000"}};
  for (const share_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first_width) + " and " +
                 std::to_string(c.second_width) + " registers");
    scratch_folder folder;
    write_file(folder.file("one.blif"), wide_loader(c.first_width, 12));
    write_file(folder.file("two.blif"), wide_loader(c.second_width, 12));

    orvane_process process({"--reference", "one", "two"}, folder.path(), "");
    const process_outcome outcome = process.wait_for_exit(120);

    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(outcome.standard_output,
              "parsing of one.blif and two.blif\n"
              "File one.blif and file two.blif are equivalent\n");
    // Proved at the prover's first turn (the extra register is read by no
    // output).
    const std::string result = std::regex_replace(
        read_file(folder.file("one_two.rst")),
        std::regex("STOPPED IN [0-9]+ SECONDS(.*)DEPTH [0-9]+, COVERING "
                   "[0-9]+ REAL"),
        "STOPPED IN S SECONDS$1DEPTH D, COVERING N REAL");
    EXPECT_EQ(result, std::string("CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n"
                                  "EXPLORATION STOPPED IN S SECONDS AT ITS "
                                  "LIMIT OF ") +
                          c.share +
                          " STEPS, AT DEPTH D, COVERING N REAL STATES:\n"
                          "   ==> FINDING 0 BAD CASES... \n"
                          "PROVED BY INDUCTION WITH SIGNAL CORRESPONDENCE AT "
                          "DEPTH 1\n");
  }
}

}  // namespace
