// Test helper: the token stream of a BLIF text as one readable line, with
// what the scanner echoed to its log shown where it arose.
#pragma once

#include <sstream>
#include <string>

#include "blif/blif_lexer.h"

// Tokens are shown as ".model", ".inputs", ".outputs", ".latch", ".names",
// ".end", "NL", "0", "1", "-" and "id(text)"; echoed text as "echo(text)",
// a carriage return written "\r". Tokens are separated by one blank.
std::string scanned(blifFlexLexer& lexer, std::ostringstream& log);

// A fresh scanner over `text`.
std::string scanned(const std::string& text);
