// The two blocking message windows of the program, built on FLTK 1.3.
//
// fl_show_Smessages shows a short text (help, version) in FLTK's standard
// message box. fl_show_Sbigmessages shows a longer text (usage errors, parse
// errors, verdicts) in a scrollable window titled "Messages" whose "save"
// button writes the text to a file the user picks; it returns when "Quit" is
// pressed or the window is closed (Escape, the close box).
//
// Without a display both write their text and a line end to standard error
// and return at once, as if the user had dismissed them.
#pragma once

#include <string>

// Shows text as plain text (a per-cent sign is shown as such) and returns
// when the box is closed.
void fl_show_Smessages(const std::string& text);

// Shows text one line per browser row in a window 6 * width + 10 pixels wide
// and returns when the user has dismissed it.
void fl_show_Sbigmessages(const std::string& text, int width);
