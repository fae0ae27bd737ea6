// messages: what a run says on standard error, each line with a level.
// Errors, warnings and the reader's progress lines are always said; what
// only a verbose run says (--verbose: the search taken and why, the
// engines' progress in words when standard error is no terminal) is said
// when the run asked for it. The reader's messages about places of its
// input are diagnostics: kept as data (file, line, text) for whoever reads
// them after, and shown as they arise so that every line keeps its order.
#pragma once

#include <string>

enum class message_level { normal, verbose };

// Whether verbose messages are said; off until a run asks for them.
void say_verbose_messages(bool said);
bool verbose_messages_said();

// Writes `text` and a line end on standard error when `level` is said.
void say(const std::string& text, message_level level = message_level::normal);

struct diagnostic {
  enum class kind {
    error,     // the input is refused
    warning,   // read all the same
    note,      // progress of the reading
    location,  // where a syntax error stands
  };
  kind what = kind::note;
  std::string file;  // the input it is about; empty when none
  int line = 0;      // its line in that input; 0 when none
  std::string text;  // the message as said, without its line end
};
