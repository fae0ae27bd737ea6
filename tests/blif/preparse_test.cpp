// The pre-parse: which set each word goes to, the declaration it makes, the
// names it rejects, and its "preparsing file ..." lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blif_reading.h"

namespace {

using names = std::vector<std::string>;

// Keeps the reader alive after preparse_text returns, so a test can read its declaration and
// initial values or call preparse on it again; errors holds only what went to stderr during the
// one preparse call.
struct preparse_result {
  int ok;
  std::string errors;
  std::unique_ptr<class_blif_parser> reader;
};

// Writes the text to a file through write_blif_file, sets free_open_values, then runs preparse
// with stderr captured. The capture starts after the file is written, so errors holds nothing but
// preparse's own output.
preparse_result preparse_text(const std::string& text,
                              bool free_open_values = false) {
  preparse_result result{};
  result.reader = std::make_unique<class_blif_parser>();
  // Must be set before preparse: with it true, undriven signals and registers without a usable
  // value get the "#next", "#init", "#reg" and "#start" names seen in the cases below; by default
  // they keep their plain names.
  result.reader->free_open_values = free_open_values;
  const std::string path = write_blif_file(text);
  ::testing::internal::CaptureStderr();
  result.ok = result.reader->preparse(path);
  result.errors = ::testing::internal::GetCapturedStderr();
  return result;
}

// One row of the table: a description used in failure messages, the BLIF text, and the five name
// lists the declaration should hold. The lists are compared as whole vectors, so order and repeats
// both count.
struct preparse_case {
  const char* what;
  const char* text;
  // states and next_states follow latch order, e.g. {"x2", "x1"} for a latch of x2 before one of
  // x1. inputs, outputs and locals are sorted by unsigned bytes, e.g. {"A", "b", "z", "\xc3\xa9"}.
  names states, next_states, inputs, outputs, locals;
  bool free_open_values = false;  // as with --free
};

class PreparseSets : public ::testing::TestWithParam<preparse_case> {};

TEST_P(PreparseSets, DeclaresEachNameOnce) {
  const preparse_case& c = GetParam();
  const preparse_result result = preparse_text(c.text, c.free_open_values);
  // ASSERT rather than EXPECT, because a rejected file leaves declaration null (see
  // RejectsInputsThatAreOutputs) and the lines below would dereference it.
  ASSERT_EQ(result.ok, 1) << c.what;
  const b_autom_dec* declaration = result.reader->declaration.get();
  EXPECT_EQ(declaration->state_var_names, c.states) << c.what;
  EXPECT_EQ(declaration->next_state_var_names, c.next_states) << c.what;
  EXPECT_EQ(declaration->input_names, c.inputs) << c.what;
  EXPECT_EQ(declaration->output_names, c.outputs) << c.what;
  EXPECT_EQ(declaration->local_names, c.locals) << c.what;
}

// With free_open_values, a register whose latch value is not 0 or 1, or has no value, becomes
// "<name>#reg<latch index>". Its plain name becomes a local, "<name>#init" becomes an input, and a
// "#start" register with next state "#start#next" is appended. A latch input that is not a table
// output becomes "<input>#next<latch index>", and an undriven output z is fed by a new input
// "z#undriven".
const preparse_case preparse_cases[] = {
    {"a table adds only its new names; cover rows add nothing",
     ".model m\n.inputs a b\n.names a b s\n11 1\n.end\n",
     {},
     {},
     {"a", "b"},
     {},
     {"s"}},
    {"a next-state signal defined by a table is not a local",
     ".model m\n.inputs a\n.names a d\n1 1\n.latch d q 0\n.end\n",
     {"q"},
     {"d"},
     {"a"},
     {},
     {}},
    {"registers and next-state signals keep the latch order",
     ".model m\n.latch y2 x2 0\n.latch y1 x1 1\n.names x1 x2 y1\n11 1\n.names "
     "x1 y2\n0 1\n.end\n",
     {"x2", "x1"},
     {"y2", "y1"},
     {},
     {},
     {}},
    {"a comment inside the body is ignored",
     ".model m\n.inputs a # b c\n# x y\n.names a s\n1 1\n.end\n",
     {},
     {},
     {"a"},
     {},
     {"s"}},
    {"latch type and control fields name no signal",
     ".model m\n.latch d q re clk 0\n.end\n",
     {"q"},
     {"d"},
     {},
     {},
     {}},
    {"latch lines of every form: fields and values name nothing",
     ".model m\n.latch a q 1\n.latch b r 0\n.latch c s fe NIL 1\n.latch d t re "
     "clk 0\n"
     ".names q r s t f\n1111 1\n.end\n",
     {"q", "r", "s", "t"},
     {"a", "b", "c", "d"},
     {},
     {},
     {"f"}},
    {"registers without a value start with an input's, chosen by the start "
     "register",
     ".model m\n.latch a q 0\n.latch b r 2\n.latch c s fe NIL\n.latch d t re "
     "clk 3\n"
     ".names q r s t f\n1111 1\n.end\n",
     {"q", "r#reg1", "s#reg2", "t#reg3", "#start"},
     {"a#next0", "b#next1", "c#next2", "d#next3", "#start#next"},
     {"a", "b", "c", "d", "r#init", "s#init", "t#init"},
     {},
     {"f", "r", "s", "t"},
     true},
    {"every value checked: signals nothing drives are inputs; an output "
     "nothing drives copies an input of its own",
     ".model m\n.inputs a\n.outputs y z\n.names a u v y\n111 1\n.latch v q 0\n"
     ".end\n",
     {"q"},
     {"v#next0"},
     {"a", "u", "v", "z#undriven"},
     {"y", "z"},
     {},
     true},
    {"by default signals nothing drives stay what they are, to be 0",
     ".model m\n.inputs a\n.outputs y z\n.names a u v y\n111 1\n.latch v q 0\n"
     ".end\n",
     {"q"},
     {"v"},
     {"a"},
     {"y", "z"},
     {"u"}},
    {"annotation lines are read past with their arguments",
     ".model m\n.inputs a\n.input_arrival a 1.0 2.0\n.area 3\n.names a f\n1 1\n"
     ".delay a NONINV 1 999 1 0 1 0\n.wire_load_slope 0.10\n.end\n",
     {},
     {},
     {"a"},
     {},
     {"f"}},
    {"a word that only begins like an annotation is a name",
     ".model m\n.inputs .areax\n.end\n",
     {},
     {},
     {"areax"},
     {},
     {}},
    {"an external don't-care network is read past up to .end",
     ".model m\n.inputs a\n.names a f\n1 1\n.exdc\n.names a g\n1 1\n.end\n",
     {},
     {},
     {"a"},
     {},
     {"f"}},
    {"names before .model are ignored",
     "x y\n.inputs z\n.model m\n.inputs a\n.end\n",
     {},
     {},
     {"a"},
     {},
     {}},
    {"dots: a leading dot is dropped, a keyword splits off its word",
     ".model m\n.inputs .b a.c ..d\n.outputsx\n.end\n",
     {},
     {},
     {"a.c", "b", "d"},
     {"x"},
     {}},
    {"a continued line, and a backslash inside a word",
     ".model m\n.inputs a \\\n b\\c $0\\q[0]\\\n.end\n",
     {},
     {},
     {"$0\\q[0]", "a", "b\\c"},
     {},
     {}},
    {"published names are single names",
     ".model s27.bench\n.inputs [33] x[0] 1GAT(0) n<12>\n.end\n",
     {},
     {},
     {"1GAT(0)", "[33]", "n<12>", "x[0]"},
     {},
     {}},
    {"only words of 0, 1 and - are cover rows",
     ".model m\n.names 1a 0.5 -x f\n1-- 1\n.end\n",
     {},
     {},
     {},
     {},
     {"-x", "0.5", "1a", "f"}},
    {"sets are ordered by unsigned bytes",
     ".model m\n.inputs \xc3\xa9 z A b\n.end\n",
     {},
     {},
     {"A", "b", "z", "\xc3\xa9"},
     {},
     {}},
    {"repeated .inputs and .outputs lines add to the lists",
     ".model m\n.inputs a .inputs\nb\n.inputs c\n.outputs f\n.outputs "
     "g\n.end\n",
     {},
     {},
     {"a", "b", "c"},
     {"f", "g"},
     {}},
    {"a register that drives an output of its name",
     ".model m\n.inputs a\n.outputs q\n.names a d\n0 1\n.latch d q 0\n.end\n",
     {"q#reg0"},
     {"d"},
     {"a"},
     {"q"},
     {}},
    {"latch inputs that are an input, a register, an output, an earlier latch "
     "input",
     ".model m\n.inputs a\n.outputs f\n.latch a r 0\n.latch r s 0\n.latch f t "
     "0\n"
     ".latch a u 0\n.names s f\n1 1\n.end\n",
     {"r", "s", "t", "u"},
     {"a#next0", "r#next1", "f#next2", "a#next3"},
     {"a"},
     {"f"},
     {}},
    {"a register fed by itself",
     ".model m\n.latch q q 1\n.end\n",
     {"q"},
     {"q#next0"},
     {},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PreparseSets,
                         ::testing::ValuesIn(preparse_cases));

// Expected layout: registers first (q at 0), then next-state signals (n at 1), then inputs sorted
// rather than in declared order (c a b gives a, b, c at 2 to 4), then outputs (f at 5), then
// locals (l at 6).
TEST(Preparse, LaysOutTheVariablesOfTheDeclaration) {
  const preparse_result result = preparse_text(
      ".model m\n.inputs c a b\n.outputs f\n.latch n q 0\n.names a n\n1 1\n"
      ".names b l\n1 1\n.names q l f\n11 1\n.end\n");
  b_autom_dec* declaration = result.reader->declaration.get();
  for (const auto& [name, index] :
       std::vector<std::pair<std::string, long>>{{"q", 0},
                                                 {"n", 1},
                                                 {"a", 2},
                                                 {"b", 3},
                                                 {"c", 4},
                                                 {"f", 5},
                                                 {"l", 6}}) {
    // Copied into a non-const string because ident_associe is called with a modifiable std::string
    // here.
    std::string asked = name;
    EXPECT_EQ(declaration->ident_associe(asked), index) << name;
  }
  // After preparse alone, the declaration's wood_associee() is expected to report zero from
  // exp_number().
  EXPECT_EQ(declaration->wood_associee()->exp_number(), 0);
  // One initial value per latch, here the 0 of ".latch n q 0".
  EXPECT_EQ(result.reader->initial_values, std::vector<int>{0});
}

// On rejection ok is 0 and declaration stays null. stderr holds the "preparsing file ..." line,
// then the error, then the clashing signals in braces, then a blank line.
TEST(Preparse, RejectsInputsThatAreOutputs) {
  const preparse_result result = preparse_text(
      ".model m\n.inputs a b\n.outputs b\n.names a b\n1 1\n.end\n");
  EXPECT_EQ(result.ok, 0);
  EXPECT_EQ(result.reader->declaration.get(), nullptr);
  EXPECT_EQ(result.errors,
            "preparsing file ...\n"
            "PARSING ERROR: sets of inputs and outputs are not exclusive !\n"
            " --> Found Signal(s): {b}\n\n");
}

// The text ends right after ".end" with no newline, so, as PreparseAfterEnd shows, no "preparsing
// file ..." line appears. The clashing signals are listed sorted and comma-separated: {p,q}.
TEST(Preparse, RejectsInputsThatAreRegisters) {
  const preparse_result result = preparse_text(
      ".model m\n.inputs a q p\n.latch a q 0\n.latch a p 1\n.end");
  EXPECT_EQ(result.ok, 0);
  EXPECT_EQ(result.reader->declaration.get(), nullptr);
  EXPECT_EQ(result.errors,
            "PARSING ERROR: sets of inputs and registers are not exclusive !\n"
            " --> Found Signal(s): {p,q}\n\n");
}

// Both latches name q as their register. The first latch's value is 0 and the second's is 1, and
// the expected error is about the register being driven twice.
TEST(Preparse, RejectsARegisterDrivenByTwoLatches) {
  const preparse_result result =
      preparse_text(".model m\n.inputs a b\n.latch a q 0\n.latch b q 1\n.end");
  EXPECT_EQ(result.ok, 0);
  EXPECT_EQ(result.errors,
            "PARSING ERROR: registers driven by more than one latch !\n"
            " --> Found Signal(s): {q}\n\n");
}

// A successful preparse comes first, so there is a declaration to check is kept when the next
// preparse fails.
TEST(Preparse, FailsOnAFileItCannotOpenAndKeepsItsDeclaration) {
  preparse_result result = preparse_text(".model m\n.inputs a\n.end\n");
  b_autom_dec* previous = result.reader->declaration.get();
  ASSERT_EQ(result.ok, 1);
  // One path that does not exist and one that is a directory. For both, preparse is expected to
  // return 0, set preparse_ok to 0, and leave the earlier declaration pointer unchanged.
  for (const std::string& path :
       {::testing::TempDir() + "no/such/file.blif", ::testing::TempDir()}) {
    EXPECT_EQ(result.reader->preparse(path), 0) << path;
    EXPECT_EQ(result.reader->preparse_ok, 0);
    EXPECT_EQ(result.reader->declaration.get(), previous);
  }
}

// messages is how many "preparsing file ..." lines preparse is expected to write to stderr for
// text.
struct after_end_case {
  const char* text;
  int messages;
};

class PreparseAfterEnd : public ::testing::TestWithParam<after_end_case> {};

// The last word is read once more when anything follows it in the file;
// words after .end write one line at most.
TEST_P(PreparseAfterEnd, WritesOneLineWhenAWordFollowsEnd) {
  std::string expected;
  for (int i = 0; i < GetParam().messages; ++i)
    expected += "preparsing file ...\n";
  EXPECT_EQ(preparse_text(GetParam().text).errors, expected) << GetParam().text;
}

// Only ".model m\n.end", which ends the file at its last word, gives 0 lines. A newline, a further
// line, a comment, a backslash, "..", or letters joined to the word (".endx") each give exactly
// one line.
const after_end_case after_end_cases[] = {
    {".model m\n.end\n", 1},      {".model m\n.end", 0},
    {".model m\n.end\nx y", 1},   {".model m\n.end\nx y\n", 1},
    {".model m\n.end # done", 1}, {".model m\n.end\\", 1},
    {".model m\n.end ..", 1},     {".model m\n.endx", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, PreparseAfterEnd,
                         ::testing::ValuesIn(after_end_cases));

}  // namespace
