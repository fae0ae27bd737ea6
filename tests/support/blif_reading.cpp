// Reading BLIF texts and files in tests.
#include "blif_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

// The process id keeps the files of tests run side by side (ctest -j) apart.
std::string write_blif_file(const std::string& text) {
  // The counter is shared by every call in the process, so together with the process id each call
  // gets a new name: the first file is ..._<pid>_0.blif, the next ..._<pid>_1.blif.
  static int files_written = 0;
  const std::string path = ::testing::TempDir() + "orvane_blif_test_" +
                           std::to_string(getpid()) + "_" +
                           std::to_string(files_written++) + ".blif";
  // The unnamed stream is closed at the end of this statement, so the whole text is in the file
  // before the path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

blif_reading read_blif_file(const std::string& path, bool free_open_values) {
  blif_reading reading;
  // The log is made first because the scanner is given its address. The reader comes before the
  // scanner, which reads from the reader's text_stream. Only then does the reader get the scanner.
  // All three are on the heap, so these addresses stay valid when the reading is returned or
  // moved.
  reading.log_stream = std::make_unique<std::ostringstream>();
  reading.reader = std::make_unique<class_blif_parser>();
  reading.lexer = std::make_unique<blifFlexLexer>(&reading.reader->text_stream,
                                                  reading.log_stream.get());
  reading.reader->lexer = reading.lexer.get();
  reading.reader->free_open_values = free_open_values;
  read_next_file(reading, path);
  return reading;
}

blif_reading read_blif_text(const std::string& text, bool free_open_values) {
  return read_blif_file(write_blif_file(text), free_open_values);
}

int read_next_file(blif_reading& reading, const std::string& path) {
  // The log stream keeps growing across files read by the same reading, so its size is noted here.
  // If the first file left 120 characters, log holds only what follows them.
  const std::string::size_type log_before = reading.log_stream->str().size();
  ::testing::internal::CaptureStderr();
  reading.reader->preparse(path);
  reading.status = reading.reader->parse(*reading.log_stream, 1);
  // Standard error is captured over both the pre-parse and the parse.
  reading.errors = ::testing::internal::GetCapturedStderr();
  reading.log = reading.log_stream->str().substr(log_before);
  return reading.status;
}

std::string benchmark_folder(const std::string& suite) {
  // ORVANE_SOURCE_DIR comes from the build. The folder is looked for under ../shared/blif/<suite>
  // beside it, and the caller gets an empty string when it is not a directory.
  const std::filesystem::path folder =
      std::filesystem::path(ORVANE_SOURCE_DIR) / ".." / "shared" / "blif" /
      suite;
  return std::filesystem::is_directory(folder) ? folder.string()
                                               : std::string();
}
