// The scanner and the pre-parse cut any text into the same words: every
// name the grammar reads is a name the pre-parse declared. Checked on
// random texts made of the pieces that decide where words begin and end,
// backslashes inside words and before line ends among them.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "blif/blif_lexer.h"
#include "blif/blif_tokens.h"
#include "blif/preparse_words.h"

namespace {

// The scanner's words: keywords and names as they are, one item per cover
// character.
std::vector<std::string> scanner_words(const std::string& text) {
  std::istringstream input(text);
  std::ostringstream log;
  blifFlexLexer lexer(input, log);
  std::vector<std::string> words;
  for (int token = lexer.yylex(); token != 0; token = lexer.yylex())
    if (token != TOKEN_NL) words.push_back(lexer.YYText());
  return words;
}

// The pre-parse's words, cover words cut into their characters.
std::vector<std::string> preparse_words(const std::string& text) {
  preparse_word_reader reader(text);
  std::vector<std::string> words;
  std::string word;
  while (reader.read(word)) {
    if (word.find_first_not_of("01-") == std::string::npos) {
      for (char c : word) words.push_back(std::string(1, c));
    } else {
      words.push_back(word);
    }
  }
  return words;
}

TEST(SameWords, ScannerAndPreparseAgreeOnRandomTexts) {
  const std::vector<std::string> pieces{"a",
                                        "b7",
                                        "0",
                                        "1",
                                        "-",
                                        ".",
                                        "..",
                                        " ",
                                        "\t",
                                        "\n",
                                        "\r\n",
                                        "\r",
                                        "#",
                                        "\\",
                                        "\\\n",
                                        "\\\r\n",
                                        "\\\r",
                                        "\\\\",
                                        "$0\\q[3:0][0]",
                                        "[",
                                        "]",
                                        "(",
                                        "\xc3\xa9",
                                        "\f",
                                        ".model",
                                        ".inputs",
                                        ".outputs",
                                        ".latch",
                                        ".names",
                                        ".end",
                                        ".MODEL",
                                        ".subckt",
                                        "_",
                                        "@"};
  std::mt19937 random(20261213);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int sample = 0; sample < 3000; ++sample) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    ASSERT_EQ(scanner_words(text), preparse_words(text)) << "text: " << text;
  }
}

// Read by lines, the words stand as written, grouped by logical line, each
// with the line of its first word; a comment or a continuation never ends a
// line early, a line end always ends one.
TEST(SameWords, LinesKeepTheirWordsAndWhereTheyBegin) {
  using lines = std::vector<std::pair<int, std::vector<std::string>>>;
  const std::vector<std::pair<std::string, lines>> cases{
      {"", {}},
      {"\n \t\n", {}},
      {".subckt m a=b\n.end", {{1, {".subckt", "m", "a=b"}}, {2, {".end"}}}},
      {"a b\\\r\n  c # d \\\n e\n", {{1, {"a", "b", "c"}}, {3, {"e"}}}},
      {"\n\n  .area 3 .x\r\n", {{3, {".area", "3", ".x"}}}},
      {"p\\q#r\ns", {{1, {"p\\q"}}, {2, {"s"}}}},
      {"\\\n\\\nz", {{3, {"z"}}}},
  };
  for (const auto& [text, expected] : cases) {
    preparse_word_reader reader(text);
    lines read;
    std::vector<std::string> words;
    int line = 0;
    while (reader.read_line(words, line)) read.push_back({line, words});
    EXPECT_EQ(read, expected) << "text: " << text;
  }
}

}  // namespace
