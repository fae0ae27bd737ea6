// preparse_word_reader: a BLIF file cut into the words the pre-parse acts on,
// the same words the scanner makes names, cover values and keywords of.
//
// Words are separated by white space (blank, tab, carriage return, line
// feed, form feed, vertical tab) and by a backslash that is the last byte
// before its line end (carriage returns may stand between), which joins the
// lines; any other backslash is a byte of its word. '#' starts a comment
// that runs to the line end. A word beginning with '.' reads as the scanner
// reads it: a directive keyword at its start is that keyword, the rest a new
// word
// (".modelx" gives ".model" then "x"), and any other leading '.' is dropped,
// repeatedly (".b" gives "b").
//
// An annotation directive that carries no logic (annotation_directives) is
// read past with the rest of its line; an external don't-care network is
// read past from the word ".exdc" up to the word ".end", which is kept. Both
// must be the whole word, as the scanner has them.
//
// Read by lines instead (read_line), the words come as they stand in the
// file, grouped by logical line (continued lines joined), with nothing
// skipped or split: what the flattening of models rewrites.
#pragma once

#include <deque>
#include <string>
#include <vector>

class preparse_word_reader {
public:
  // Reads `text`, which must outlive the reader.
  explicit preparse_word_reader(const std::string& text);

  // The next word into `word`; false, `word` unchanged, when none is left.
  bool read(std::string& word);
  // The words of the next logical line that holds any into `words`, and
  // the line where its first word stands into `line`; false when none is
  // left. Not to be mixed with read() on one reader.
  bool read_line(std::vector<std::string>& words, int& line);
  // True once the input's end has been reached and no word is pending: a
  // word that ends the file leaves the reader at its end at once, a word
  // followed by anything (white space, a comment, a backslash, dropped
  // dots) does not.
  bool at_end() const;
  // The line of the first .exdc read past, 0 when there was none.
  int exdc_line() const { return exdc_line_; }
  // The line of the last word read.
  int word_line() const { return word_line_; }
  // The first word that began with a '.' the scanner echoes (".nmaes"), and
  // its line; empty and 0 while there was none.
  const std::string& first_dropped_dot_word() const {
    return dropped_dot_word_;
  }
  int first_dropped_dot_line() const { return dropped_dot_line_; }

private:
  bool read_raw_word(std::string& raw);
  bool read_meaningful_raw_word(std::string& raw);
  void skip_separators();
  void skip_line();
  int get();
  int peek() const;
  bool continuation_at(std::size_t position) const;
  void split_leading_dots(const std::string& raw);

  const std::string& text_;
  std::size_t position_ = 0;
  std::deque<std::string> pending_;
  std::string raw_;  // the raw word being read, kept for its room
  bool end_reached_;
  int line_;       // the line being read, from 1
  int word_line_;  // the line of the last raw word
  int exdc_line_;
  std::string dropped_dot_word_;
  int dropped_dot_line_ = 0;
  bool line_ended_ = false;  // a line end (not a continuation) was passed
};

// The directives of annotations that carry no logic, the dot included.
extern const char* const annotation_directives[19];
bool is_annotation_directive(const std::string& word);
