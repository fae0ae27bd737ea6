// Whether the message windows can be drawn. FLTK ends the process when it
// cannot open the display, so the windows ask here first and fall back to
// standard error when there is no display (a server, CI, a script over ssh).
#pragma once

// 1 when the X display named by the environment can be opened now, 0 when
// it is unset or cannot be opened.
int display_available();
