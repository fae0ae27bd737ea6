// The big message window: the text one line per row of a multi-selection
// browser, a "save" button and a "Quit" button, polled until dismissed.
#include "message_window.h"

#include "display_check.h"
#include "message_save.h"
#include "pause.h"
#include "string_helpers.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Multi_Browser.H>
#include <FL/Fl_Window.H>

#include <iostream>

void fl_show_Sbigmessages(const std::string& text, int width)
{
    if (!open_message_display()) {
        std::cerr << text << std::endl;
        return;
    }

    Fl_Window* window = new Fl_Window(6 * width + 10, 570, "Messages");
    window->begin();
    Fl_Multi_Browser* browser = new Fl_Multi_Browser(5, 10, 6 * width, 500);
    Fl_Button* quit = new Fl_Button(250, 530, 50, 30, "Quit");
    Fl_Button* save = new Fl_Button(80, 530, 50, 30, "save");
    window->end();
    window->set_modal();

    for (const std::string& line : message_lines(text))
        browser->add(line.c_str());

    window->show();

    // Escape and the close box hide the window: that ends the loop as "Quit"
    // does, for nothing else could end it then.
    for (;;) {
        Fl::check();
        Fl_Widget* pressed = Fl::readqueue();
        if (pressed == quit || !window->shown())
            break;
        if (pressed == save)
            ask_and_save_message(text);
        orvane::usleep(1000);
    }

    delete window;
}
