// Whether the message windows can be drawn. FLTK ends the process when it
// cannot open the display, so the windows ask here first and fall back to
// standard error when there is no display (a server, CI, a script over ssh).
#pragma once

// Opens the X display named by the environment and hands the connection to
// FLTK, once per process. Returns 1 when FLTK has a display, 0 when DISPLAY
// is unset or cannot be opened.
int open_message_display();
