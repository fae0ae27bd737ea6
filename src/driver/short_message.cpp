// The short message box for the help and version texts.
#include "message_window.h"

#include "display_check.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <iostream>

void fl_show_Smessages(const std::string& text) {
  if (!open_message_display()) {
    std::cerr << text << std::endl;
    return;
  }
  // Passed as an argument, never as the format, so that '%' shows as such;
  // the text stops at its first zero byte, as any C string does.
  fl_message_title("orvane");
  fl_message("%s", text.c_str());
}
