// Cutting a BLIF file into pre-parse words.
#include "preparse_words.h"

namespace {

bool is_white_space(int c)
{
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool ends_word(int c) { return is_white_space(c) || c == '#' || c == '\\'; }

const char* const directive_keywords[] = {".model", ".inputs", ".outputs",
                                          ".latch", ".names",  ".end"};

}  // namespace

const char* const annotation_directives[16] = {
    ".wire_load_slope",       ".default_input_arrival", ".input_arrival",
    ".default_output_required", ".output_required",     ".default_input_drive",
    ".input_drive",           ".default_output_load",   ".output_load",
    ".default_max_input_load", ".max_input_load",       ".area",
    ".delay",                 ".cycle",                 ".clock_event",
    ".clock"};

bool is_annotation_directive(const std::string& word)
{
  for (const char* directive : annotation_directives)
    if (word == directive) return true;
  return false;
}

preparse_word_reader::preparse_word_reader(std::istream& input)
    : input_(input), end_reached_(false), line_(1), word_line_(1), exdc_line_(0)
{
}

int preparse_word_reader::get()
{
  const int c = input_.get();
  if (c == '\n') ++line_;
  return c;
}

bool preparse_word_reader::at_end() const { return end_reached_ && pending_.empty(); }

bool preparse_word_reader::read(std::string& word)
{
  while (pending_.empty()) {
    std::string raw;
    if (!read_meaningful_raw_word(raw)) return false;
    split_leading_dots(raw);
  }
  word = pending_.front();
  pending_.pop_front();
  return true;
}

void preparse_word_reader::skip_separators()
{
  using traits = std::istream::traits_type;
  for (;;) {
    const int c = input_.peek();
    if (c == traits::eof()) {
      end_reached_ = true;
      return;
    }
    if (c == '#') {
      while (input_.peek() != traits::eof() && input_.peek() != '\n') get();
    } else if (is_white_space(c) || c == '\\') {
      get();
    } else {
      return;
    }
  }
}

bool preparse_word_reader::read_raw_word(std::string& raw)
{
  using traits = std::istream::traits_type;
  if (end_reached_) return false;
  skip_separators();
  if (end_reached_) return false;
  word_line_ = line_;
  for (;;) {
    const int c = input_.peek();
    if (c == traits::eof()) {
      end_reached_ = true;
      break;
    }
    if (ends_word(c)) break;
    raw.push_back(static_cast<char>(get()));
  }
  return true;
}

// Annotations and external don't-care networks leave no word.
bool preparse_word_reader::read_meaningful_raw_word(std::string& raw)
{
  for (;;) {
    raw.clear();
    if (!read_raw_word(raw)) return false;
    if (is_annotation_directive(raw)) {
      skip_line();
    } else if (raw == ".exdc") {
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

void preparse_word_reader::skip_line()
{
  using traits = std::istream::traits_type;
  while (input_.peek() != traits::eof() && input_.peek() != '\n') get();
  if (input_.peek() == traits::eof()) end_reached_ = true;
}

void preparse_word_reader::split_leading_dots(const std::string& raw)
{
  std::string rest = raw;
  while (!rest.empty() && rest[0] == '.') {
    std::string keyword;
    for (const char* candidate : directive_keywords)
      if (rest.compare(0, std::string(candidate).size(), candidate) == 0)
        keyword = candidate;
    if (keyword.empty()) {
      rest.erase(0, 1);
    } else {
      pending_.push_back(keyword);
      rest.erase(0, keyword.size());
    }
  }
  if (!rest.empty()) pending_.push_back(rest);
}
