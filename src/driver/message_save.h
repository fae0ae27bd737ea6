// Saving the text of the big message window to a file the user picks.
#pragma once

#include <string>

// Writes text byte for byte to file_name (created or truncated). Returns 1
// when every byte reached the file, 0 when it could not be opened or written.
int save_message_text(const std::string& file_name, const std::string& text);

// The alert shown when file_name cannot be written.
std::string save_failure_text(const std::string& file_name);

// Asks for a file name with the file chooser; when one is given, writes text
// to it, and names the file in an alert when that fails. Cancelling writes
// nothing. Needs an open display.
void ask_and_save_message(const std::string& text);
