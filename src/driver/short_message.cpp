// The short message box for the help and version texts.
#include "driver/message_window.h"

#include "driver/display_check.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <iostream>

namespace {

// What the box adds around its text (margins, the row of its button) and
// a window manager's title bar and offset from the top of the screen.
constexpr int box_margins = 120;
constexpr int smallest_text_size = 8;

// A box taller than the screen would hide its button below the screen's
// edge (the help grows with every option): its text is set smaller, down
// to a size still read, until the box fits.
Fl_Fontsize text_size_fitting_screen(const std::string& text) {
  Fl_Fontsize size = FL_NORMAL_SIZE;
  for (; size > smallest_text_size; --size) {
    fl_font(FL_HELVETICA, size);
    int width = 0;
    int height = 0;
    fl_measure(text.c_str(), width, height, 0);
    if (height + box_margins <= Fl::h()) break;
  }
  return size;
}

}  // namespace

void fl_show_Smessages(const std::string& text) {
  if (!open_message_display()) {
    std::cerr << text << std::endl;
    return;
  }
  fl_message_font(FL_HELVETICA, text_size_fitting_screen(text));
  // Passed as an argument, never as the format, so that '%' shows as such;
  // the text stops at its first zero byte, as any C string does.
  fl_message_title("orvane");
  fl_message("%s", text.c_str());
}
