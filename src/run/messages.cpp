// Saying messages on standard error.
#include "run/messages.h"

#include <iostream>

namespace {

// Read by say on each verbose message; only say_verbose_messages changes it.
bool verbose_said = false;

}  // namespace

void say_verbose_messages(bool said) { verbose_said = said; }

bool verbose_messages_said() { return verbose_said; }

void say(const std::string& text, message_level level) {
  // Normal messages are always written; verbose ones are dropped.
  if (level == message_level::verbose && !verbose_said) return;
  std::cerr << text << std::endl;
}
