// The BLIF scanner: token streams, line-end significance, comments,
// continuations, echoed characters, fresh start per file, internal errors.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "blif/blif_lexer.h"
#include "blif/blif_tokens.h"
#include "scanner_stream.h"

namespace {

// One parameter of ScannerStream: a description printed on failure, the BLIF text, and the
// expected stream in the notation that scanned produces.
struct scan_case {
  const char* what;
  const char* text;
  const char* tokens;
};

class ScannerStream : public ::testing::TestWithParam<scan_case> {};

// Each case is scanned by a fresh lexer and log, so nothing carries over from one case to the
// next.
TEST_P(ScannerStream, GivesTheTokensAndEchoes) {
  EXPECT_EQ(scanned(GetParam().text), GetParam().tokens) << GetParam().what;
}

// These cases pin several rules. NL appears only after a .names header and its rows, and a run of
// line ends gives one NL. Line ends after header lines or .end give nothing. A carriage return is
// echoed rather than ending a line, unless it sits inside a comment. Two returns before one NL are
// echoed together.
const scan_case scan_cases[] = {
    {"header lines end silently", ".model m\n.inputs a b\n.outputs f\n.end\n",
     ".model id(m) .inputs id(a) id(b) .outputs id(f) .end"},
    {"a table's header and rows end with NL", ".names a b f\n1-1 1\n.end\n",
     ".names id(a) id(b) id(f) NL 1 - 1 1 NL .end"},
    {"blanks inside a row change nothing", ".names a b f\n1 - 1 1\n",
     ".names id(a) id(b) id(f) NL 1 - 1 1 NL"},
    {"consecutive line feeds are one NL", ".names a f\n1 1\n\n\n0 0\n",
     ".names id(a) id(f) NL 1 1 NL 0 0 NL"},
    {"a line of blanks joins the run", ".names a f\n1 1\n \t \n0 0\n",
     ".names id(a) id(f) NL 1 1 NL 0 0 NL"},
    {"a whole-line comment joins the run", ".names a f\n1 1\n# note\n0 0\n",
     ".names id(a) id(f) NL 1 1 NL 0 0 NL"},
    {"a comment ends a header line", ".names a f # the and\n1 1\n",
     ".names id(a) id(f) NL 1 1 NL"},
    {"a comment ends a cover row", ".names a f\n1 1 # on\n0 0\n",
     ".names id(a) id(f) NL 1 1 NL 0 0 NL"},
    {"a comment at the end of input", ".model m # no line feed",
     ".model id(m)"},
    {"CRLF lines with blank lines; each return echoed",
     ".names a f\r\n1 1\r\n\r\n0 0\r\n.end\r\n",
     ".names id(a) id(f) echo(\\r) NL 1 1 echo(\\r\\r) NL 0 0 echo(\\r) NL "
     ".end echo(\\r)"},
    {"a return inside a comment is not echoed", ".names a f # c\r\n1 1\n",
     ".names id(a) id(f) NL 1 1 NL"},
    {"a continued .inputs line", ".inputs a \\\n  b\n.outputs f \\\n g\n",
     ".inputs id(a) id(b) .outputs id(f) id(g)"},
    {"a continued CRLF line", ".inputs a \\\r\nb\r\n.outputs f\r\n",
     ".inputs id(a) echo(\\r) id(b) echo(\\r) .outputs id(f) echo(\\r)"},
    {"a continued table header", ".names a b \\\n f\n11 1\n",
     ".names id(a) id(b) id(f) NL 1 1 1 NL"},
    {"a backslash not followed by its line end is a name",
     ".names a f \\ \n1 1\n", ".names id(a) id(f) id(\\) NL 1 1 NL"},
    {"a backslash inside a word, and one before its line end",
     ".names $0\\q[0] f\\\n g\n1\\\r\n 1 1\n",
     ".names id($0\\q[0]) id(f) id(g) NL 1 echo(\\r) 1 1 NL"},
    {"after .end a line of blanks gives nothing", ".end\n   \n", ".end"},
    {"dotted names are single names", "a.b v8.4 s27.bench",
     "id(a.b) id(v8.4) id(s27.bench)"},
    {"bracketed names are single names", "x[0] [33] n<12> 1GAT(0)",
     "id(x[0]) id([33]) id(n<12>) id(1GAT(0))"},
    {"a name may begin with a digit", "9ab 1a 0.5 -x 2",
     "id(9ab) id(1a) id(0.5) id(-x) id(2)"},
    {"old identifiers", "ab_9@ _x @y", "id(ab_9@) id(_x) id(@y)"},
    {"cover words are one token per character", "01- --", "0 1 - - -"},
    {"keywords match without regard to what follows", ".modelx .names2",
     ".model id(x) .names id(2)"},
    {"upper-case keywords are names after an echoed dot", ".MODEL",
     "echo(.) id(MODEL)"},
    {"other directives: the dot is echoed", ".subckt adder",
     "echo(.) id(subckt) id(adder)"},
    {"leading dots are echoed one by one", "..b .0",
     "echo(..) id(b) echo(.) 0"},
    {"form feed and vertical tab separate like blanks", "a\fb\vc",
     "id(a) id(b) id(c)"},
    {"bytes above 0x7f are name bytes", "\xc3\xa9t\xc3\xa9",
     "id(\xc3\xa9t\xc3\xa9)"},
    {"a return that ends no line is echoed", "a\rb", "id(a) echo(\\r) id(b)"},
    {"a comment stops a name", "a#b\nc", "id(a) id(c)"},
};

// ValuesIn makes one test instance per entry of the array, named by its position.
INSTANTIATE_TEST_SUITE_P(Cases, ScannerStream, ::testing::ValuesIn(scan_cases));

// The scanner and the grammar must agree on these numbers. If either side renumbers, the parser
// would read one token as another, and only this test would notice.
TEST(Scanner, TokenCodesAreThoseOfTheGrammar) {
  EXPECT_EQ(TOKEN_NL, 258);
  EXPECT_EQ(TOKEN_model, 259);
  EXPECT_EQ(TOKEN_inputs, 260);
  EXPECT_EQ(TOKEN_outputs, 261);
  EXPECT_EQ(TOKEN_latch, 262);
  EXPECT_EQ(TOKEN_names, 263);
  EXPECT_EQ(TOKEN_end, 264);
  EXPECT_EQ(TOKEN_ZERO, 265);
  EXPECT_EQ(TOKEN_ONE, 266);
  EXPECT_EQ(TOKEN_indif, 267);
  EXPECT_EQ(TOKEN_ident, 268);
}

// A second file reads as it would first, whatever the first left behind:
// a table (line ends significant) or a comment without a line feed.
TEST(Scanner, EachFileStartsAfresh) {
  // The reference result is the second text scanned alone. Its leading comment and blank line give
  // nothing, and its .end line is silent.
  const std::string second = "# second file\n\n.model n\n.end\n";
  const std::string alone = scanned(second);
  ASSERT_EQ(alone, ".model id(n) .end");

  for (const std::string first :
       {".model m\n.names f\n1\n", ".model m\n# last"}) {
    std::istringstream first_input(first);
    std::istringstream second_input(second);
    std::ostringstream log;
    blifFlexLexer lexer(first_input, log);
    // The first file is scanned to its end and its stream dropped. Any echoes stay in the shared
    // log, and scanned(lexer, log) counts only growth beyond them.
    scanned(lexer, log);
    // After yyrestart, the second text must scan exactly as a fresh lexer would. So whatever mode
    // the first text left active must not survive the switch to the new stream.
    lexer.yyrestart(second_input);
    EXPECT_EQ(scanned(lexer, log), alone) << first;
  }
}

// Both the comment and the name are 40000 bytes long. The comment yields no token, and the name
// must come back as one identifier rather than split into pieces.
TEST(Scanner, LongCommentsAndNamesOutgrowTheBuffer) {
  const std::string long_name(40000, 'n');
  EXPECT_EQ(scanned("#" + std::string(40000, 'c') + "\n" + long_name + " x"),
            "id(" + long_name + ") id(x)");
}

// A stream whose reading fails.
class failing_buffer : public std::streambuf {
protected:
  // Every attempt to read throws, so the scanner's very first refill fails.
  int_type underflow() override { throw std::ios_base::failure("disk gone"); }
};

TEST(ScannerFailure, FailedInputIsThrownWithTheScannersMessage) {
  failing_buffer buffer;
  std::istream input(&buffer);
  std::ostringstream log;
  blifFlexLexer lexer(input, log);
  std::string message;
  try {
    // Whatever form the read failure takes on its way through the istream, the expected message is
    // the scanner's fixed text, not the stream's "disk gone".
    lexer.yylex();
  } catch (const blif_scanner_failure& failure) {
    message = failure.what();
  }
  // message stays empty unless a blif_scanner_failure was caught, so a missing throw fails here
  // instead of passing silently.
  EXPECT_EQ(message, "input in flex scanner failed");
}

}  // namespace
