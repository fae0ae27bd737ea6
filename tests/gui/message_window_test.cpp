// The message windows of the real binary on a private X display, driven as
// a user would: clicks, keys, the file chooser, the close box.
#include "orvane_process.h"
#include "virtual_display.h"
#include "window_screenshot.h"

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

const std::string usage_text =
    "missing input filename in parameter !\n"
    "syntax :\n\n"
    "   orvane <filename1> <filename2>\n\n"
    "   or orvane -v\n\n"
    "   or orvane -h";

// Centres of the big window's buttons, from its layout.
constexpr int quit_x = 275, quit_y = 545;
constexpr int save_x = 105, save_y = 545;

constexpr double exit_timeout_seconds = 15;

void pause_a_little() {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

bool wait_for_file(const std::string& path) {
  for (int tries = 0; tries < 100 && !file_exists(path); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return file_exists(path);
}

class big_window : public testing::Test {
protected:
  void SetUp() override {
    process = std::make_unique<orvane_process>(
        std::vector<std::string>{}, working_folder(), display.name());
    window = display.wait_for_window("Messages");
    if (window.empty()) {
      const process_outcome outcome = process->wait_for_exit(0);
      FAIL() << "the usage window did not appear; exit code "
             << outcome.exit_code
             << ", standard error: " << outcome.standard_error;
    }
  }

  virtual std::string working_folder() const { return folder.path(); }

  // The usage window ends the process with exit code 1 and writes nothing.
  void expect_usage_exit() {
    const process_outcome outcome =
        process->wait_for_exit(exit_timeout_seconds);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.standard_output, "");
    EXPECT_EQ(outcome.standard_error, "");
  }

  void save_as(const std::string& file_name) {
    display.click(window, save_x, save_y);
    const std::string chooser = display.wait_for_window("save message");
    ASSERT_FALSE(chooser.empty()) << "the file chooser did not appear";
    // The name field holds the chooser's folder, selected: keep it and
    // add the file name.
    display.press_key(chooser, "End");
    display.type_text(chooser, file_name);
    display.press_key(chooser, "Return");
  }

  virtual_display display;
  scratch_folder folder;
  std::unique_ptr<orvane_process> process;
  std::string window;
};

TEST_F(big_window, is_titled_messages_with_its_size_and_waits_for_quit) {
  EXPECT_EQ(display.window_size(window), std::make_pair(490, 570));
  pause_a_little();
  EXPECT_TRUE(process->running());

  display.click(window, quit_x, quit_y);
  expect_usage_exit();
  EXPECT_FALSE(display.has_window("Messages"));
}

TEST_F(big_window, ends_on_escape_as_on_quit) {
  display.press_key(window, "Escape");
  expect_usage_exit();
}

TEST_F(big_window, ends_on_its_close_box_as_on_quit) {
  display.close_box(window);
  expect_usage_exit();
}

TEST_F(big_window, save_writes_the_passed_text_and_the_window_stays_open) {
  save_as("saved.txt");
  ASSERT_TRUE(wait_for_file(folder.file("saved.txt")));
  pause_a_little();
  EXPECT_EQ(read_file(folder.file("saved.txt")), usage_text);
  EXPECT_FALSE(display.has_window("save message"));
  EXPECT_TRUE(display.has_window("Messages"));
  EXPECT_TRUE(process->running());

  display.click(window, quit_x, quit_y);
  expect_usage_exit();
}

TEST_F(big_window, cancelled_save_writes_nothing_and_the_window_stays_open) {
  display.click(window, save_x, save_y);
  const std::string chooser = display.wait_for_window("save message");
  ASSERT_FALSE(chooser.empty());
  display.press_key(chooser, "Escape");
  pause_a_little();
  EXPECT_FALSE(display.has_window("save message"));
  EXPECT_TRUE(process->running());

  display.click(window, quit_x, quit_y);
  expect_usage_exit();
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A folder no file can be created in, even by root: the save fails there.
class big_window_in_unwritable_folder : public big_window {
protected:
  std::string working_folder() const override { return "/proc"; }
};

TEST_F(big_window_in_unwritable_folder,
       failed_save_shows_an_alert_and_the_window_stays_open) {
  save_as("orvane-save-test.txt");
  const std::string alert = display.wait_for_window("save failed");
  ASSERT_FALSE(alert.empty()) << "no alert after a failed save";
  EXPECT_TRUE(process->running());

  display.press_key(alert, "Return");
  pause_a_little();
  EXPECT_FALSE(display.has_window("save failed"));
  EXPECT_TRUE(display.has_window("Messages"));
  EXPECT_TRUE(process->running());

  display.click(window, quit_x, quit_y);
  expect_usage_exit();
}

// The help and version boxes close with their button, bottom right.
class short_box : public testing::TestWithParam<const char*> {};

TEST_P(short_box, closes_with_its_button_and_exits_0) {
  virtual_display display;
  scratch_folder folder;
  orvane_process process({GetParam(), "a", "b"}, folder.path(), display.name());
  const std::string box = display.wait_for_window("orvane");
  ASSERT_FALSE(box.empty()) << "the message box did not appear";
  pause_a_little();
  EXPECT_TRUE(process.running());

  const auto [width, height] = display.window_size(box);
  display.click(box, width - 45, height - 22);
  const process_outcome outcome = process.wait_for_exit(exit_timeout_seconds);
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.standard_output, "");
  EXPECT_EQ(outcome.standard_error, "");
}

INSTANTIATE_TEST_SUITE_P(help_and_version, short_box,
                         testing::Values("-h", "-v", "--help", "--version"));

// The windows of a run: their text, read back through "save" as the user
// would keep it, their width, and a screenshot each in test-artefacts/.
const std::string f_is_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";
const std::string f_is_not_a =
    ".model m\n.inputs a\n.outputs f\n.names a f\n0 1\n.end\n";

class run_window : public testing::Test {
protected:
  // Starts orvane on folder/<subfolder>one and two, with the given files,
  // and waits for its "Messages" window.
  void start(const std::string& subfolder, const std::string& first,
             const std::string& second) {
    if (!subfolder.empty())
      std::filesystem::create_directory(folder.file(subfolder));
    write_file(folder.file(subfolder + "one.blif"), first);
    write_file(folder.file(subfolder + "two.blif"), second);
    process = std::make_unique<orvane_process>(
        std::vector<std::string>{subfolder + "one", subfolder + "two"},
        folder.path(), display.name());
    window = display.wait_for_window("Messages");
    ASSERT_FALSE(window.empty()) << "the window did not appear";
  }

  // The window's text, as "save" writes it.
  std::string saved_text() {
    display.click(window, save_x, save_y);
    const std::string chooser = display.wait_for_window("save message");
    if (chooser.empty()) return "<no file chooser>";
    display.press_key(chooser, "End");
    display.type_text(chooser, "saved.txt");
    display.press_key(chooser, "Return");
    if (!wait_for_file(folder.file("saved.txt"))) return "<not saved>";
    pause_a_little();
    return read_file(folder.file("saved.txt"));
  }

  process_outcome quit() {
    display.click(window, quit_x, quit_y);
    return process->wait_for_exit(exit_timeout_seconds);
  }

  virtual_display display;
  scratch_folder folder;
  std::unique_ptr<orvane_process> process;
  std::string window;
};

TEST_F(run_window, syntax_error_names_the_file_then_where_the_reader_stopped) {
  start("", f_is_a, "x\n.model m\n.end\n");
  EXPECT_EQ(saved_text(),
            "parsing error in file two.blif\ntwo.blif, line 1: at \"x\"");
  EXPECT_EQ(display.window_size(window), std::make_pair(490, 570));
  EXPECT_FALSE(save_screenshot(display.name(), "syntax_error_window").empty());
  EXPECT_EQ(quit().exit_code, 1);
}

// Names as long as a real project's: the window widens to its longest line.
TEST_F(run_window, not_equivalent_names_the_waveform_and_widens_to_long_names) {
  const std::string subfolder =
      "designs_of_the_traffic_light_controller_after_synthesis/";
  start(subfolder, f_is_a, f_is_not_a);
  const std::string result = subfolder + "one_two.rst";
  EXPECT_EQ(
      saved_text(),
      "File " + subfolder + "one.blif and file " + subfolder +
          "two.blif\n\n     are not equivalent !!!\n\n open file: " + result +
          " for understanding ...\n\n waveform file: " + subfolder +
          "one_two.vcd");
  const auto [width, height] = display.window_size(window);
  EXPECT_GT(width, 490);
  EXPECT_LT(width, 1024);
  EXPECT_EQ(height, 570);
  EXPECT_FALSE(
      save_screenshot(display.name(), "not_equivalent_window").empty());
  const process_outcome outcome = quit();
  EXPECT_EQ(outcome.exit_code, 0);
}

// Longer than the screen: the window stops at the screen's width.
TEST_F(run_window, is_never_wider_than_the_screen) {
  start(std::string(200, 'd') + "/", f_is_a, f_is_not_a);
  EXPECT_EQ(display.window_size(window).first, 1024);
  EXPECT_EQ(quit().exit_code, 0);
}

// A signal while the window waits ends the window and the run.
TEST_F(run_window, sigterm_closes_the_window_and_ends_the_run) {
  start("", f_is_a, f_is_not_a);
  kill(process->id(), SIGTERM);
  const process_outcome outcome = process->wait_for_exit(exit_timeout_seconds);
  EXPECT_EQ(outcome.exit_code, 143);
  EXPECT_NE(outcome.standard_error.find("run interrupted by SIGTERM\n"),
            std::string::npos);
  EXPECT_TRUE(file_exists(folder.file("one_two.vcd")));
}

}  // namespace
