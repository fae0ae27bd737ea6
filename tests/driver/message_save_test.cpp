// The write behind the big window's "save" button: the text exactly as
// passed, and a plain failure when the file cannot be written.
#include "driver/message_save.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Each test gets a fresh temporary directory, removed again in TearDown.
class message_save : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orvane-save-XXXXXX")
            .string();
    // A failed ASSERT in SetUp stops the test before it writes anywhere else.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string contents(const std::string& path) const {
    // A binary read returns "\r\n" and the zero byte exactly as written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
  }

  std::string folder;
};

TEST_F(message_save, writes_the_text_byte_for_byte) {
  // The empty text must leave an empty file. The last text is built with an explicit length of 40
  // so that the zero byte and " byte" after it are kept.
  const std::string texts[] = {
      "",
      "no line feed at the end",
      "two\n\nline feeds\n",
      std::string("carriage\r\nreturn, 100% and a zero \0 byte", 40),
  };
  for (const std::string& text : texts) {
    const std::string path = folder + "/saved.txt";
    // 1 means success and 0 means failure.
    EXPECT_EQ(save_message_text(path, text), 1);
    EXPECT_EQ(contents(path), text);
  }
}

// The shorter second write must truncate, leaving nothing of the first.
TEST_F(message_save, rewrites_a_longer_file_whole) {
  const std::string path = folder + "/saved.txt";
  ASSERT_EQ(save_message_text(path, "a much longer earlier text\n"), 1);
  ASSERT_EQ(save_message_text(path, "short"), 1);
  EXPECT_EQ(contents(path), "short");
}

TEST_F(message_save, fails_when_the_file_cannot_be_written) {
  std::filesystem::create_directory(folder + "/a_folder");
  // The three paths are a directory, a file under a parent that does not exist, and /dev/full,
  // where the open succeeds but the write fails.
  const std::string unwritable[] = {
      folder + "/a_folder",
      folder + "/missing/saved.txt",
      "/dev/full",
  };
  for (const std::string& path : unwritable)
    EXPECT_EQ(save_message_text(path, "text"), 0) << path;
  // A failed save must not create the missing parent.
  EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
}

TEST(save_failure_text, names_the_file) {
  EXPECT_EQ(save_failure_text("/proc/x.txt"),
            "cannot save the messages to file /proc/x.txt");
}

}  // namespace
