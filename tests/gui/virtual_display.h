// A private X server (Xvfb) for window tests, on a display number the server
// picks itself so that tests running side by side never meet, and the
// xdotool commands that drive windows on it.
#pragma once

#include <sys/types.h>
#include <string>

class virtual_display {
public:
  virtual_display();  // throws when Xvfb cannot be started
  ~virtual_display();
  virtual_display(const virtual_display&) = delete;
  virtual_display& operator=(const virtual_display&) = delete;

  // The display name, such as ":12".
  const std::string& name() const { return name_; }

  // Runs xdotool with arguments (a shell fragment) on this display, for at
  // most ten seconds, and returns its standard output without the final
  // line end; empty when it failed.
  std::string xdotool(const std::string& arguments) const;

  // The id of the visible window titled exactly title, waiting for it to
  // appear; empty when none appeared.
  std::string wait_for_window(const std::string& title) const;

  // Whether a visible window titled exactly title is there now.
  bool has_window(const std::string& title) const;

  // Width and height of a window.
  std::pair<int, int> window_size(const std::string& window) const;

  void click(const std::string& window, int x, int y) const;
  void press_key(const std::string& window, const std::string& key) const;
  void type_text(const std::string& window, const std::string& text) const;

  // Asks the window to close as a window manager's close box does
  // (WM_DELETE_WINDOW).
  void close_box(const std::string& window) const;

private:
  pid_t server_ = -1;
  std::string name_;
};
