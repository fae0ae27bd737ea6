// The big message window: the text one line per row of a multi-selection
// browser, a "save" button and a "Quit" button, polled until dismissed.
// The window is 6 * width + 10 pixels wide, or wider when a line of the text
// needs it (long file names), up to the width of the screen.
#include "driver/message_window.h"

#include "driver/display_check.h"
#include "driver/message_save.h"
#include "driver/pause.h"
#include "driver/string_helpers.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Multi_Browser.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "run/run_interruption.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// What the browser adds around a line: its frame, its text margins and the
// vertical scroll bar.
constexpr int browser_margins = 30;
constexpr int window_margins = 10;

// The browser's width: the given width, widened to the widest line of the
// text in the browser's font, and no wider than the screen allows.
int browser_width(const Fl_Multi_Browser& browser,
                  const std::vector<std::string>& lines, int given) {
  fl_font(browser.textfont(), browser.textsize());
  double widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, fl_width(line.c_str()));
  const int wanted =
      std::max(given, static_cast<int>(widest) + 1 + browser_margins);
  return std::max(given, std::min(wanted, Fl::w() - window_margins));
}

}  // namespace

void fl_show_Sbigmessages(const std::string& text, int width) {
  if (!open_message_display()) {
    std::cerr << text << std::endl;
    return;
  }

  Fl_Window* window =
      new Fl_Window(6 * width + window_margins, 570, "Messages");
  window->begin();
  Fl_Multi_Browser* browser = new Fl_Multi_Browser(5, 10, 6 * width, 500);
  Fl_Button* quit = new Fl_Button(250, 530, 50, 30, "Quit");
  Fl_Button* save = new Fl_Button(80, 530, 50, 30, "save");
  window->end();
  window->set_modal();

  const std::vector<std::string> lines = message_lines(text);
  for (const std::string& line : lines) browser->add(line.c_str());
  const int shown_width = browser_width(*browser, lines, 6 * width);
  if (shown_width != browser->w()) {
    browser->size(shown_width, browser->h());
    window->size(shown_width + window_margins, window->h());
  }

  window->show();

  // Escape and the close box hide the window: that ends the loop as "Quit"
  // does, for nothing else could end it then. A signal that asks the run to
  // stop ends it too.
  for (;;) {
    Fl::check();
    Fl_Widget* pressed = Fl::readqueue();
    if (pressed == quit || !window->shown() || interruption_signal() != 0)
      break;
    if (pressed == save) ask_and_save_message(text);
    orvane::usleep(1000);
  }

  delete window;
}
