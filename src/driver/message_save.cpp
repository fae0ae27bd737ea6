// The "save" action of the big message window: the file chooser of FLTK's
// forms layer, the byte-exact write and the alert on failure.
#include "driver/message_save.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/forms.H>

#include <fstream>

int save_message_text(const std::string& file_name, const std::string& text) {
  std::ofstream file(file_name,
                     std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file.is_open()) return 0;
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  return file.fail() ? 0 : 1;
}

std::string save_failure_text(const std::string& file_name) {
  return "cannot save the messages to file " + file_name;
}

void ask_and_save_message(const std::string& text) {
  const char* chosen = fl_show_file_selector("save message", "", "*.txt", "");
  if (chosen == nullptr || *chosen == '\0') return;
  const std::string file_name = chosen;
  if (save_message_text(file_name, text)) return;
  fl_message_title("save failed");
  fl_alert("%s", save_failure_text(file_name).c_str());
}
