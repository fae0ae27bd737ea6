// Reading BLIF texts and files in tests.
#include "blif_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

// The process id keeps the files of tests run side by side (ctest -j) apart.
std::string write_blif_file(const std::string& text)
{
  // Numbers the files within one process. Together with the process id, each call gets a new path.
  static int files_written = 0;
  const std::string path = ::testing::TempDir() + "orvane_blif_test_" +
                           std::to_string(getpid()) + "_" +
                           std::to_string(files_written++) + ".blif";
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before its path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

blif_reading read_blif_file(const std::string& path)
{
  blif_reading reading{};
  reading.reader = new class_blif_parser();
  reading.log_stream = new std::ostringstream();
  std::ostringstream& log = *reading.log_stream;
  ::testing::internal::CaptureStderr();
  // Standard error is captured before the pre-parse, so its progress and error lines end up in
  // errors along with the parse's own.
  reading.reader->lexer = new blifFlexLexer(&reading.reader->text_stream, &log);
  reading.reader->preparse(path);
  // The second argument 1 turns the reduction trace on, and the trace goes into log.
  reading.status = reading.reader->parse(log, 1);
  reading.errors = ::testing::internal::GetCapturedStderr();
  reading.log = log.str();
  return reading;
}

blif_reading read_blif_text(const std::string& text)
{
  return read_blif_file(write_blif_file(text));
}

std::string benchmark_folder(const std::string& suite)
{
  // ORVANE_SOURCE_DIR must be defined at build time. The suites sit beside the source folder, not
  // inside it.
  const std::filesystem::path folder =
      std::filesystem::path(ORVANE_SOURCE_DIR) / ".." / "shared" / "blif" / suite;
  // An empty answer lets the benchmark tests skip instead of failing when the suite is not there.
  return std::filesystem::is_directory(folder) ? folder.string() : std::string();
}
