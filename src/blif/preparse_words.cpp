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

preparse_word_reader::preparse_word_reader(std::istream& input)
    : input_(input), end_reached_(false)
{
}

bool preparse_word_reader::at_end() const { return end_reached_ && pending_.empty(); }

bool preparse_word_reader::read(std::string& word)
{
  while (pending_.empty()) {
    std::string raw;
    if (!read_raw_word(raw)) return false;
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
      while (input_.peek() != traits::eof() && input_.peek() != '\n') input_.get();
    } else if (is_white_space(c) || c == '\\') {
      input_.get();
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
  for (;;) {
    const int c = input_.peek();
    if (c == traits::eof()) {
      end_reached_ = true;
      break;
    }
    if (ends_word(c)) break;
    raw.push_back(static_cast<char>(input_.get()));
  }
  return true;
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
