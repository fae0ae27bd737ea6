// Opens the X connection ourselves and gives that very connection to FLTK:
// a failed open is then ours to handle, and no second connection can fail
// after the first succeeded (an X server with no client left may be
// resetting just then).
#include "driver/display_check.h"

#include <FL/Fl.H>
#include <FL/x.H>

int open_message_display() {
  if (fl_display != nullptr) return 1;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  fl_open_display(display);
  return 1;
}
