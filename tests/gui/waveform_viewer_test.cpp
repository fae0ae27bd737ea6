// The waveform of a not-equivalent run opened in GTKWave on a private X
// display: the viewer reads every signal and the whole path without a
// complaint, shows them, and closes from its close box. A screenshot of each
// is kept in test-artefacts/ of the build folder. Skipped when gtkwave is
// not installed.
#include "orvane_process.h"
#include "virtual_display.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";

// Adds every signal of the dump to the wave view and says what it read.
const std::string viewer_script =
    "set count [gtkwave::getNumFacs]\n"
    "set names {}\n"
    "for {set i 0} {$i < $count} {incr i} { lappend names [gtkwave::getFacName $i] }\n"
    "gtkwave::addSignalsFromList $names\n"
    "gtkwave::/Time/Zoom/Zoom_Best_Fit\n"
    "puts \"signals: $count\"\n"
    "puts \"end time: [gtkwave::getMaxTime]\"\n"
    "flush stdout\n";

bool gtkwave_installed()
{
    return std::system("command -v gtkwave >/dev/null 2>&1") == 0;
}

std::string artefact_folder()
{
    const std::filesystem::path folder =
        std::filesystem::path(ORVANE_BINARY).parent_path() / "test-artefacts";
    std::filesystem::create_directories(folder);
    return folder.string();
}

// GTKWave started in `folder` on `display`, its output in files there.
class gtkwave_process {
public:
    gtkwave_process(const std::string& folder, const std::string& display,
                    const std::string& dump)
    {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0)
                _exit(127);
            const int out = open("gtkwave.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open("gtkwave.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            setenv("DISPLAY", display.c_str(), 1);
            setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus on a private display
            execlp("gtkwave", "gtkwave", "-S", "viewer.tcl", dump.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~gtkwave_process()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    gtkwave_process(const gtkwave_process&) = delete;
    gtkwave_process& operator=(const gtkwave_process&) = delete;

    // Whether it ended by itself within the time given, with exit code 0.
    bool ends_cleanly_within(double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now()
                              + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// Waits until `path` holds `text`; its contents then.
std::string wait_for_text(const std::string& path, const std::string& text)
{
    for (int tries = 0; tries < 200; ++tries) {
        const std::string contents = read_file(path);
        if (contents.find(text) != std::string::npos)
            return contents;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return read_file(path);
}

std::size_t occurrences(const std::string& text, const std::string& word)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

void take_screenshot(const std::string& display, const std::string& file_stem)
{
    const std::string target = artefact_folder() + "/" + file_stem;
    const std::string command =
        "export DISPLAY=" + display + "; if command -v import >/dev/null 2>&1; then import "
        "-window root '" + target + ".png'; else xwd -root -silent -out '" + target
        + ".xwd'; fi >/dev/null 2>&1";
    std::system(command.c_str());
}

struct viewer_case {
    const char* artefact;
    std::string first_text;
    std::string second_text;
};

TEST(waveform_viewer, gtkwave_reads_and_shows_the_whole_dump)
{
    if (!gtkwave_installed())
        GTEST_SKIP() << "gtkwave is not installed: the viewer test is skipped "
                        "(scripts/setup installs it)";
    const viewer_case cases[] = {
        {"waveform_viewer_controllers", read_file(examples + "controller_binary.blif"),
         read_file(examples + "controller_onehot_wrong.blif")},
        // Names with brackets, angle brackets, a '$' and internal register names.
        {"waveform_viewer_odd_names",
         ".model counter\n.inputs $go\n.outputs v[0] v<1>\n.latch n0 v[0] 0\n"
         ".latch n1 v<1> 0\n.names $go v[0] n0\n10 1\n01 1\n"
         ".names $go v[0] v<1> n1\n-01 1\n0-1 1\n110 1\n.end\n",
         ".model toggler\n.inputs $go\n.outputs v[0] v<1>\n.latch n0 v[0] 0\n"
         ".latch n1 v<1> 0\n.names $go v[0] n0\n10 1\n01 1\n.names $go v<1> n1\n10 1\n"
         "01 1\n.end\n"},
    };
    for (const viewer_case& c : cases) {
        SCOPED_TRACE(c.artefact);
        scratch_folder folder;
        write_file(folder.file("one.blif"), c.first_text);
        write_file(folder.file("two.blif"), c.second_text);
        ASSERT_EQ(run_orvane_headless({"one", "two"}, folder.path()).exit_code, 0);
        const std::string dump = read_file(folder.file("one_two.vcd"));
        ASSERT_FALSE(dump.empty());
        write_file(folder.file("viewer.tcl"), viewer_script);

        virtual_display display;
        gtkwave_process viewer(folder.path(), display.name(), "one_two.vcd");
        const std::string window = display.wait_for_window("GTKWave - one_two.vcd");
        ASSERT_FALSE(window.empty()) << read_file(folder.file("gtkwave.err"));
        const std::string said = wait_for_text(folder.file("gtkwave.out"), "end time:");
        take_screenshot(display.name(), c.artefact);

        // Every declared signal, and the time of the last stamp (10 ns a
        // step, a stamp at each edge of the clock).
        const std::size_t stamps = occurrences(dump, "\n#");
        EXPECT_NE(said.find("signals: " + std::to_string(occurrences(dump, "$var ")) + "\n"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("end time: " + std::to_string(5 * (stamps - 1)) + "\n"),
                  std::string::npos)
            << said;
        // GTKWave's complaints about a dump; GTK's own warnings are no concern.
        const std::string complaints = read_file(folder.file("gtkwave.err"));
        for (const char* complaint : {"Near byte", "malformed", "Error opening"})
            EXPECT_EQ(complaints.find(complaint), std::string::npos) << complaints;

        display.close_box(window);
        EXPECT_TRUE(viewer.ends_cleanly_within(10));
    }
}

}  // namespace
