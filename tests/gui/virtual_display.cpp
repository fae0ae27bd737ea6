// Starting and stopping the private Xvfb, and the xdotool and Xlib calls
// that stand in for a user's mouse, keyboard and window manager.
#include "virtual_display.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Reads the display number Xvfb writes on -displayfd, a line end after it.
std::string read_display_number(int fd) {
  // Gathers characters one byte at a time up to the line end, so "12\n" yields "12"; an empty
  // result means the pipe closed or failed before any digit came.
  std::string number;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

}  // namespace

// Xvfb picks a free display itself and writes its number on the pipe given with -displayfd; the
// parent blocks reading that number, so the constructor returns only after the server has reported
// its display.
virtual_display::virtual_display() {
  int channel[2];
  if (pipe(channel) != 0)
    throw std::runtime_error("cannot create a pipe for Xvfb");
  server_ = fork();
  if (server_ < 0) throw std::runtime_error("cannot start Xvfb");
  if (server_ == 0) {
    close(channel[0]);
    // The child's standard streams go to /dev/null, keeping Xvfb's output out of the test's.
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    const std::string fd = std::to_string(channel[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0",
           "1024x768x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only when execlp fails; _exit skips the parent's stdio buffers and exit handlers
    // copied by fork.
    _exit(127);
  }
  // The parent must drop its write end, or reading would never see end of file if Xvfb died
  // silently.
  close(channel[1]);
  const std::string number = read_display_number(channel[0]);
  close(channel[0]);
  // No number means Xvfb never came up; it is killed and reaped so no zombie stays behind.
  if (number.empty()) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
    throw std::runtime_error(
        "Xvfb did not start (is the xvfb package installed?)");
  }
  name_ = ":" + number;
}

virtual_display::~virtual_display() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

std::string virtual_display::xdotool(const std::string& arguments) const {
  const std::string command =
      "DISPLAY=" + name_ + " timeout 10 xdotool " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::string();
  std::string output;
  std::array<char, 256> buffer{};
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), got);
  // Any failing exit status, timeout's included, yields the empty string that callers take as
  // failure.
  if (pclose(pipe) != 0) return std::string();
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

std::string virtual_display::wait_for_window(const std::string& title) const {
  // The title goes inside single quotes, anchored with ^ and $, so only an exact title matches.
  const std::string found =
      xdotool("search --sync --onlyvisible --name '^" + title + "$'");
  // Several ids may come back while FLTK maps the window; the first is it.
  return found.substr(0, found.find('\n'));
}

bool virtual_display::has_window(const std::string& title) const {
  return !xdotool("search --onlyvisible --name '^" + title + "$'").empty();
}

std::pair<int, int> virtual_display::window_size(
    const std::string& window) const {
  std::istringstream shell(xdotool("getwindowgeometry --shell " + window));
  int width = -1;
  int height = -1;
  std::string line;
  while (std::getline(shell, line)) {
    // rfind at position 0 is a prefix test; substr(6) skips "WIDTH=". A size that cannot be read
    // stays -1.
    if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
    if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
  }
  return {width, height};
}

void virtual_display::click(const std::string& window, int x, int y) const {
  xdotool("mousemove --sync --window " + window + " " + std::to_string(x) +
          " " + std::to_string(y) + " click 1");
}

void virtual_display::press_key(const std::string& window,
                                const std::string& key) const {
  // Keys go to the focused window, so focus is set and awaited first.
  xdotool("windowfocus --sync " + window);
  xdotool("key " + key);
}

void virtual_display::type_text(const std::string& window,
                                const std::string& text) const {
  xdotool("windowfocus --sync " + window);
  xdotool("type --delay 20 '" + text + "'");
}

void virtual_display::close_box(const std::string& window) const {
  Display* display = XOpenDisplay(name_.c_str());
  if (display == nullptr) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  // The window id is the decimal text xdotool prints.
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] =
      static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // NoEventMask delivers the event to the client that created the window, as a window manager's
  // close request would.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
}
