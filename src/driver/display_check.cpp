// Probes the X display with a connection of our own, closed at once, before
// FLTK opens the one it keeps.
#include "display_check.h"

#include <X11/Xlib.h>

int display_available()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 0;
    XCloseDisplay(display);
    return 1;
}
