// End to end: inputs that are FIFOs, as process substitution gives them
// (`orvane <(...) <(...)` names /dev/fd/N). Each input is read once, so a
// stream that can be read only once reads as a file does.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>

namespace {

// Writes `text` into the FIFO at `path` once a reader opens it.
void feed(const std::string& path, const std::string& text) {
  std::thread([path, text] {
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) return;
    for (std::size_t written = 0; written < text.size();) {
      const ssize_t n = write(fd, text.data() + written, text.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    close(fd);
  }).detach();
}

TEST(fifo_input, two_fifos_read_as_files) {
  scratch_folder folder;
  ASSERT_EQ(mkfifo(folder.file("one.blif").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(folder.file("two.blif").c_str(), 0600), 0);
  // Large enough to fill a pipe's buffer several times over.
  std::string rows;
  for (int k = 0; k < 20000; ++k) rows += "11 1\n";
  feed(folder.file("one.blif"),
       ".model m\n.inputs a b\n.outputs f\n.names a b f\n" + rows + ".end\n");
  feed(folder.file("two.blif"),
       ".model m\n.inputs a b\n.outputs f\n.names a b f\n11 1\n.end\n");

  orvane_process process({"one", "two"}, folder.path(), "");
  const process_outcome outcome = process.wait_for_exit(120);

  EXPECT_EQ(outcome.standard_output,
            "parsing of one.blif and two.blif\nFile one.blif and file two.blif "
            "are equivalent\n");
  EXPECT_EQ(outcome.exit_code, 0) << outcome.standard_error;
}

}  // namespace
