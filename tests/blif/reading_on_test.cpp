// The tests' BLIF reader owns its reader, its scanner and the log the
// scanner writes to: a reading returned from a function and moved elsewhere
// reads on through its reader as a run reads its second file, and what the
// scanner echoes lands in the reading's own log.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "blif_reading.h"

namespace {

// The scanner echoes carriage returns and a dot that begins a name.
const char* const echoing_file =
    ".model m\r\n.inputs .b\r\n.outputs g\r\n.names b g\r\n0 1\r\n.end\r\n";

blif_reading a_first_file() {
  return read_blif_text(
      ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n");
}

TEST(ReadingOn, AMovedReadingReadsItsNextFileAsAFreshReaderWould) {
  std::vector<blif_reading> readings;
  readings.push_back(a_first_file());
  blif_reading moved = std::move(readings.front());
  readings.clear();

  const std::string path = write_blif_file(echoing_file);
  ASSERT_EQ(read_next_file(moved, path), blif_accepted) << moved.errors;
  const blif_reading fresh = read_blif_file(path);
  ASSERT_NE(fresh.log.find('\r'), std::string::npos) << fresh.log;
  EXPECT_EQ(moved.log, fresh.log);
  EXPECT_EQ(moved.errors, fresh.errors);
  ASSERT_NE(moved.reader->automaton.get(), nullptr);
  EXPECT_EQ(moved.reader->automaton->nom_output(0), "g");
}

}  // namespace
