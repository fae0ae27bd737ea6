// Cutting a BLIF file into pre-parse words.
#include "blif/preparse_words.h"

#include <utility>

namespace {

// A fixed list of bytes, so the result does not depend on the locale.
bool is_white_space(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' ||
         c == '\v';
}

constexpr int end_of_text = -1;

// None of these is a prefix of another, so at most one matches in split_leading_dots.
const char* const directive_keywords[] = {".model", ".inputs", ".outputs",
                                          ".latch", ".names",  ".end"};

}  // namespace

// read_meaningful_raw_word skips the whole line of such a word; matches are exact.
const char* const annotation_directives[19] = {".cname",
                                               ".attr",
                                               ".param",
                                               ".wire_load_slope",
                                               ".default_input_arrival",
                                               ".input_arrival",
                                               ".default_output_required",
                                               ".output_required",
                                               ".default_input_drive",
                                               ".input_drive",
                                               ".default_output_load",
                                               ".output_load",
                                               ".default_max_input_load",
                                               ".max_input_load",
                                               ".area",
                                               ".delay",
                                               ".cycle",
                                               ".clock_event",
                                               ".clock"};

bool is_annotation_directive(const std::string& word) {
  if (word.empty() || word[0] != '.') return false;
  for (const char* directive : annotation_directives)
    if (word == directive) return true;
  return false;
}

preparse_word_reader::preparse_word_reader(const std::string& text)
    : text_(text),
      end_reached_(false),
      line_(1),
      word_line_(1),
      exdc_line_(0) {}

// The cast keeps byte 0xFF from reading as end_of_text, which is -1.
int preparse_word_reader::peek() const {
  if (position_ >= text_.size()) return end_of_text;
  return static_cast<unsigned char>(text_[position_]);
}

// line_ is the line of the next unread byte.
int preparse_word_reader::get() {
  const int c = peek();
  if (c == end_of_text) return c;
  ++position_;
  if (c == '\n') ++line_;
  return c;
}

// A backslash at `position` followed by its line end, carriage returns
// allowed between.
bool preparse_word_reader::continuation_at(std::size_t position) const {
  // A backslash, a carriage return and a newline form a continuation; a backslash before anything
  // else is a word byte.
  if (position >= text_.size() || text_[position] != '\\') return false;
  std::size_t next = position + 1;
  while (next < text_.size() && text_[next] == '\r') ++next;
  return next < text_.size() && text_[next] == '\n';
}

bool preparse_word_reader::at_end() const {
  return end_reached_ && pending_.empty();
}

// A word starting with a dot is first split into pending_; false only when no word is left.
bool preparse_word_reader::read(std::string& word) {
  while (pending_.empty()) {
    if (!read_meaningful_raw_word(raw_)) return false;
    // Most words are names or cover rows: no dot to split, and no copy.
    if (!raw_.empty() && raw_[0] != '.') {
      // No copy is made; read_meaningful_raw_word clears raw_ before reusing it.
      word.swap(raw_);
      return true;
    }
    split_leading_dots(raw_);
  }
  word = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

// A comment stops before its newline, so that newline still ends the line; a continuation consumes
// its newline with get, so line_ended_ stays false and the two lines join.
void preparse_word_reader::skip_separators() {
  for (;;) {
    const int c = peek();
    if (c == end_of_text) {
      end_reached_ = true;
      return;
    }
    if (c == '#') {
      while (peek() != end_of_text && peek() != '\n') get();
    } else if (continuation_at(position_)) {
      while (get() != '\n') {
      }
    } else if (is_white_space(c)) {
      if (get() == '\n') line_ended_ = true;
    } else {
      return;
    }
  }
}

// word_line_ is the line where the word starts; a word ends before white space, '#' or a
// continuation.
bool preparse_word_reader::read_raw_word(std::string& raw) {
  if (end_reached_) return false;
  skip_separators();
  if (end_reached_) return false;
  word_line_ = line_;
  const std::size_t start = position_;
  for (;;) {
    const int c = peek();
    if (c == end_of_text) {
      end_reached_ = true;
      break;
    }
    if (is_white_space(c) || c == '#' || continuation_at(position_)) break;
    get();
  }
  raw.assign(text_, start, position_ - start);
  return true;
}

bool preparse_word_reader::read_line(std::vector<std::string>& words,
                                     int& line) {
  words.clear();
  std::string raw;
  for (;;) {
    const std::size_t before = position_;
    const int line_before = line_;
    line_ended_ = false;
    skip_separators();
    // A last line still holding words is returned; the next call then returns false.
    if (end_reached_) return !words.empty();
    if (line_ended_ && !words.empty()) {
      // The word after the line end starts the next line.
      position_ = before;
      line_ = line_before;
      return true;
    }
    raw.clear();
    read_raw_word(raw);
    if (words.empty()) line = word_line_;
    words.push_back(raw);
  }
}

// Annotations and external don't-care networks leave no word.
bool preparse_word_reader::read_meaningful_raw_word(std::string& raw) {
  for (;;) {
    raw.clear();
    if (!read_raw_word(raw)) return false;
    if (is_annotation_directive(raw)) {
      skip_line();
    } else if (raw == ".exdc") {
      // Only the first .exdc's line is kept. Its words are skipped up to an exact ".end", which is
      // returned as the word; without one, the result is false.
      if (exdc_line_ == 0) exdc_line_ = word_line_;
      do {
        raw.clear();
        if (!read_raw_word(raw)) return false;
      } while (raw != ".end");
      return true;
    } else {
      return true;
    }
  }
}

void preparse_word_reader::skip_line() {
  while (peek() != end_of_text && peek() != '\n') get();
  // The newline is left for skip_separators to count.
  if (peek() == end_of_text) end_reached_ = true;
}

void preparse_word_reader::split_leading_dots(const std::string& raw) {
  std::string rest = raw;
  while (!rest.empty() && rest[0] == '.') {
    std::string keyword;
    for (const char* candidate : directive_keywords)
      if (rest.compare(0, std::string(candidate).size(), candidate) == 0)
        keyword = candidate;
    if (keyword.empty()) {
      // Only the first dropped dot is recorded, and not a dot that stands alone or comes before
      // another dot: "..x" records ".x", then yields "x".
      if (dropped_dot_line_ == 0 && rest.size() > 1 && rest[1] != '.') {
        dropped_dot_word_ = rest;
        dropped_dot_line_ = word_line_;
      }
      rest.erase(0, 1);
    } else {
      // Each directive at the start becomes its own word: ".names.end" gives ".names" and ".end";
      // ".inputsa" gives ".inputs" and "a".
      pending_.push_back(keyword);
      rest.erase(0, keyword.size());
    }
  }
  if (!rest.empty()) pending_.push_back(rest);
}
