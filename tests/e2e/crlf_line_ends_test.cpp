// End to end: a pair written with CRLF line ends reads like the same pair
// written with line feeds: the same messages, exit code, files and result
// file, the log differing only by the carriage returns it echoes.
#include "pair_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string with_crlf(const std::string& text) {
  std::string converted;
  for (const char c : text) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

std::string without_cr(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

TEST(crlf_line_ends, read_like_line_feeds) {
  const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";
  const std::string binary = read_file(examples + "controller_binary.blif");
  const std::string wrong =
      read_file(examples + "controller_onehot_wrong.blif");
  ASSERT_FALSE(binary.empty());
  ASSERT_FALSE(wrong.empty());

  const pair_run lf = run_pair(binary, wrong);
  const pair_run crlf = run_pair(with_crlf(binary), with_crlf(wrong));

  EXPECT_EQ(crlf.outcome.standard_output, lf.outcome.standard_output);
  EXPECT_EQ(crlf.outcome.standard_error, lf.outcome.standard_error);
  EXPECT_EQ(crlf.outcome.exit_code, 0);
  EXPECT_EQ(crlf.left, inputs_log_result_and_waveform);
  EXPECT_NE(crlf.outcome.standard_output.find("are not equivalent"),
            std::string::npos);
  // The carriage returns are echoed to the log; apart from them the log is
  // the same, and so is the result file.
  EXPECT_NE(crlf.log, lf.log);
  EXPECT_EQ(without_cr(crlf.log), lf.log);
  EXPECT_EQ(crlf.result, lf.result);
}

}  // namespace
