// Small string helpers behind the message windows: a zero-terminated copy
// for the C interfaces of FLTK, prefix and suffix cuts, and the splitting of
// a text into records on a separator character.
#pragma once

#include <string>
#include <vector>

// A newly allocated copy of the characters of text followed by a zero byte;
// the caller releases it with delete[].
char* Stoa(const std::string& text);

// The first n characters of text; empty when n <= 0, the whole text when n
// exceeds its length.
std::string my_before(const std::string& text, int n);

// The characters of text from index position (counted from 0) to the end;
// empty when position is at or past the end.
std::string my_after(const std::string& text, int position);

// Splits off the first record of text: the characters before the first
// separator (all of text when there is none). rest receives what follows the
// separator, or becomes empty when there is none.
std::string next_record(const std::string& text, char separator,
                        std::string& rest);

// The lines a message window shows for text: records split on line feeds,
// where a final line feed adds no empty line and an empty text is one empty
// line.
std::vector<std::string> message_lines(const std::string& text);
