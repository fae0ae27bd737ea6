// The BLIF grammar: the trace of its reductions, the language it accepts,
// its syntax-error texts, the start check and what a parse leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "blif_reading.h"

namespace {

// The smallest complete file used here: one input, one output and a table whose one row copies a
// to f.
const char* const six_line_file =
    ".model m\n.inputs a\n.outputs f\n.names a f\n1 1\n.end\n";

TEST(Grammar, TracesEveryReductionOfTheSixLineFile) {
  const blif_reading reading = read_blif_text(six_line_file);
  EXPECT_EQ(reading.status, 0);
  // The reductions are listed in the order the parser makes them. An identifier is reduced (6)
  // before the list made from it (5), and a later identifier is appended (5,2). The final line, 1,
  // comes only after the whole equation list is built.
  EXPECT_EQ(reading.log,
            "6 --> m\n"
            "19 --> nom circuit\n"
            "2 --> definition nom declaration\n"
            "6 --> a\n"
            "5 --> creation liste ident\n"
            "3,2 --> definition liste inputs\n"
            "6 --> f\n"
            "5 --> creation liste ident\n"
            "4,2 --> definition liste output\n"
            "7 --> equation booleenne gen seule\n"
            "6 --> a\n"
            "5 --> creation liste ident\n"
            "6 --> f\n"
            "5,2 --> ajout ident liste\n"
            "11 --> def declaration bool\n"
            "18,2 --> operateur ``1 logique''\n"
            "17 -->  liste de var a 1 element\n"
            "18,2 --> operateur ``1 logique''\n"
            "17,2 -->  add var liste\n"
            "16 --> produit\n"
            "15 --> premier produit\n"
            "10 --> def equation bool\n"
            "8 --> equation boolenne\n"
            "7,2 --> ajout equation gen liste\n"
            "1 --> definition finale\n");
  // A clean read writes only these two progress lines to standard error.
  EXPECT_EQ(reading.errors, "preparsing file ...\nparsing terminated ...\n");
  EXPECT_EQ(reading.reader->preparse_ok, 0);
  ASSERT_NE(reading.reader->automaton.get(), nullptr);
  // The single output is stored under position 0 with the name f.
  EXPECT_EQ(reading.reader->automaton->nom_output(0), "f");
}

TEST(Grammar, TracesLatchesZerosDontCaresAndEmptyTables) {
  // In .latch d q 1, d is read as the next-state variable, q as the current one and 1 as the
  // initial value. The row 0- 1 gives the 0, don't-care and 1 reductions. The rowless .names d
  // takes the restricted equation form 10,2.
  const blif_reading reading = read_blif_text(
      ".model m\n.latch d q 1\n.latch e r 0\n.names q d x\n0- 1\n.names "
      "d\n.end\n");
  EXPECT_EQ(reading.status, 0);
  EXPECT_EQ(
      reading.log,
      "6 --> m\n19 --> nom circuit\n2 --> definition nom declaration\n"
      "3 --> definition liste inputs vide\n"
      "4 --> definition liste output vide\n"
      "7 --> equation booleenne gen seule\n"
      "6 --> d\n12 --> def var suivante\n6 --> q\n13 --> def var actuelle\n"
      "14,2 --> valeur initiale 1\n9 --> def equation latch\n"
      "8 --> equation de latch\n7,2 --> ajout equation gen liste\n"
      "6 --> e\n12 --> def var suivante\n6 --> r\n13 --> def var actuelle\n"
      "14 --> valeur initiale 0\n9 --> def equation latch\n"
      "8 --> equation de latch\n7,2 --> ajout equation gen liste\n"
      "6 --> q\n5 --> creation liste ident\n6 --> d\n"
      "5,2 --> ajout ident liste\n6 --> x\n5,2 --> ajout ident liste\n"
      "11 --> def declaration bool\n"
      "18 --> operateur ``0 logique''\n17 -->  liste de var a 1 element\n"
      "18,3 --> indiferent detecte :\n17,2 -->  add var liste\n"
      "18,2 --> operateur ``1 logique''\n17,2 -->  add var liste\n"
      "16 --> produit\n15 --> premier produit\n10 --> def equation bool\n"
      "8 --> equation boolenne\n7,2 --> ajout equation gen liste\n"
      "6 --> d\n5 --> creation liste ident\n11 --> def declaration bool\n"
      "10,2 --> def equation bool restreinte\n8 --> equation boolenne\n"
      "7,2 --> ajout equation gen liste\n1 --> definition finale\n");
}

TEST(Grammar, EchoedCharactersFallWhereTheLookAheadIsRead) {
  // The dot before a is no token and is echoed to the log. It lands after the declaration's
  // reduction because the parser reads the look-ahead a only after that reduction.
  const blif_reading reading = read_blif_text(
      ".model m\n.inputs .a\n.outputs f\n.names a f\n1 1\n.end\n");
  EXPECT_EQ(reading.status, 0);
  const std::string start =
      "6 --> m\n19 --> nom circuit\n2 --> definition nom declaration\n"
      ".6 --> a\n5 --> creation liste ident\n";
  EXPECT_EQ(reading.log.substr(0, start.size()), start);
}

TEST(Grammar, WritesNoTraceWithoutDebug) {
  const std::string path = write_blif_file(six_line_file);
  class_blif_parser reader;
  std::ifstream input(path);
  std::ostringstream log;
  blifFlexLexer lexer(input, log);
  reader.lexer = &lexer;
  ::testing::internal::CaptureStderr();
  reader.preparse(path);
  // The pre-parse reads the file on its own, and the scanner is restarted on the opened stream
  // before the parse reads it.
  reader.lexer->yyrestart(input);
  // A second argument of 0 turns off the trace, so log stays empty on success.
  EXPECT_EQ(reader.parse(log, 0), 0);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.str(), "");
}

TEST(Grammar, StoresTheInitialValueOfEachLatch) {
  const blif_reading reading = read_blif_text(
      ".model m\n.inputs d e\n.latch d q 1\n.latch e r 0\n.end\n");
  ASSERT_EQ(reading.status, 0);
  b_automaton* automaton = reading.reader->automaton.get();
  // Initial values are stored in the order of the .latch lines, so q is register 0 and r is
  // register 1.
  EXPECT_EQ(automaton->valeur_initiale_state_var(0), 1);
  EXPECT_EQ(automaton->valeur_initiale_state_var(1), 0);
}

TEST(Grammar, AcceptsAFileWithoutInputsAndOutputs) {
  // The one-row table defines the constant c, and the file has no .inputs or .outputs line.
  const blif_reading reading = read_blif_text(".model m\n.names c\n1\n.end\n");
  EXPECT_EQ(reading.status, 0);
  EXPECT_EQ(reading.reader->automaton->input_count, 0);
  EXPECT_EQ(reading.reader->automaton->output_count, 0);
}

TEST(Grammar, ATableWithoutRowsDefinesZero) {
  const blif_reading reading =
      read_blif_text(".model m\n.inputs a\n.outputs f\n.names a f\n.end\n");
  ASSERT_EQ(reading.status, 0);
  Bddexpressionwood* wood = reading.reader->automaton->wood_associee();
  // With a at entry 0, entry 1 of the forest's table is f.
  Bddexpression* f = wood->Exp_table()[1];
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(wood->manager->Bdd_is_zero_tautologic(f->bdd_exp));
}

struct syntax_error_case {
  const char* situation;
  const char* text;
  const char* message;
  const char* location;  // the line after the message, past the file name
};

class GrammarSyntaxError : public ::testing::TestWithParam<syntax_error_case> {
};

// The message, then one line naming the file, the line and what stands
// there, end standard error.
TEST_P(GrammarSyntaxError, IsReportedWithTheExpectedTokensAndItsLocation) {
  // The file is written here so that its path is known for the location line that is expected.
  const std::string path = write_blif_file(GetParam().text);
  const blif_reading reading = read_blif_file(path);
  EXPECT_EQ(reading.status, 1) << GetParam().situation;
  const std::string errors = reading.errors;
  // The last two lines of standard error: the message, then the file, the line and the place.
  const std::string tail = std::string(GetParam().message) + "\n" + path +
                           ", line " + GetParam().location + "\n";
  EXPECT_GE(errors.size(), tail.size());
  // std::min keeps substr in range when standard error is shorter than the expected tail.
  EXPECT_EQ(errors.substr(errors.size() - std::min(errors.size(), tail.size())),
            tail)
      << GetParam().situation;
  // The same two lines as data: the message, then the place.
  const std::vector<diagnostic>& said = reading.reader->diagnostics;
  ASSERT_GE(said.size(), 2u);
  const diagnostic& message = said[said.size() - 2];
  const diagnostic& place = said.back();
  EXPECT_EQ(message.what, diagnostic::kind::error);
  EXPECT_EQ(message.text, GetParam().message);
  EXPECT_EQ(place.what, diagnostic::kind::location);
  EXPECT_EQ(place.file, path);
  // The line number is the part of the location before the colon, so for "5: at the end of the
  // file" it is 5.
  EXPECT_EQ(std::to_string(place.line),
            std::string(GetParam().location)
                .substr(0, std::string(GetParam().location).find(':')));
  EXPECT_EQ(place.text + "\n", path + ", line " + GetParam().location + "\n");
}

// The latch cases stand in for latch forms an older grammar rejected (no
// initial value, type and control fields, the value 2), which are read now.
const syntax_error_case syntax_error_cases[] = {
    {"the file ends before .end", ".model m\n.inputs a\n.names a f\n1 1\n",
     "syntax error, unexpected $end, expecting TOKEN_latch or TOKEN_names or "
     "TOKEN_end",
     "5: at the end of the file"},
    {"a line end where an equation must begin",
     ".model m\n.names a f\n1 1\n.\n.end\n",
     "syntax error, unexpected TOKEN_NL, expecting TOKEN_latch or TOKEN_names "
     "or TOKEN_end",
     "4: at the end of a line"},
    {".inputs after .outputs", ".model m\n.outputs f\n.inputs a\n.end\n",
     "syntax error, unexpected TOKEN_inputs, expecting TOKEN_latch or "
     "TOKEN_names or TOKEN_end",
     "3: at \".inputs\""},
    {"an identifier before .model", "m\n.model m\n.end\n",
     "syntax error, unexpected TOKEN_ident, expecting TOKEN_model",
     "1: at \"m\""},
    {"a latch type that is none of the five",
     ".model m\n.latch d q xx clk 0\n.end\n",
     "syntax error, latch type xx is none of fe, re, ah, al, as",
     "2: at \"xx\""},
    {"a latch with a type and no control", ".model m\n\n.latch d q re\n.end\n",
     "syntax error, latch initial value re is none of 0, 1, 2, 3",
     "3: at \"re\""},
    {"an initial value 5", ".model m\n.latch d q 5\n.end\n",
     "syntax error, latch initial value 5 is none of 0, 1, 2, 3",
     "2: at \"5\""},
    {".subckt", ".model m\n.subckt x\n.end\n",
     "syntax error, unexpected TOKEN_ident, expecting TOKEN_latch or "
     "TOKEN_names or TOKEN_end",
     "2: .subckt is not supported"},
    {".gate after a table",
     ".model m\n.names a\n1\n.gate nand2 A=a O=x\n.end\n",
     "syntax error, unexpected TOKEN_ident, expecting TOKEN_latch or "
     "TOKEN_names or TOKEN_end",
     "4: .gate is not supported"},
    {".mlatch: its words join the inputs up to the 0",
     ".model m\n.inputs a\n.mlatch d q c 0\n.end\n",
     "syntax error, unexpected TOKEN_ZERO, expecting TOKEN_latch or "
     "TOKEN_names or TOKEN_end",
     "3: .mlatch is not supported"},
    {".search: its words join the outputs up to its line end",
     ".model m\n.outputs f\n.search lib.blif\n.names f\n.end\n",
     "syntax error, unexpected TOKEN_NL, expecting TOKEN_latch or "
     "TOKEN_names or TOKEN_end",
     "3: .search is not supported"},
    {"a KISS section",
     ".model m\n.start_kiss\n.i 1\n.o 1\n0 s0 s1 1\n.end_kiss\n.end\n",
     "syntax error, unexpected TOKEN_ident, expecting TOKEN_latch or "
     "TOKEN_names or TOKEN_end",
     "2: a KISS section (.start_kiss) is not supported"},
};

INSTANTIATE_TEST_SUITE_P(Cases, GrammarSyntaxError,
                         ::testing::ValuesIn(syntax_error_cases));

TEST(Grammar, KeepsThePreviousAutomatonAfterASyntaxError) {
  blif_reading first = read_blif_text(six_line_file);
  const b_automaton* built = first.reader->automaton.get();
  // The same reader is fed a truncated file. The parse fails with 1 and keeps the automaton built
  // from the first file.
  EXPECT_EQ(read_next_file(first, write_blif_file(".model m\n.inputs a\n")), 1);
  EXPECT_EQ(first.reader->automaton.get(), built);
}

// The automaton taken from the reader holds its forest and manager: it
// lives on after the reader and everything the reader kept are gone.
TEST(Grammar, HandsItsAutomatonOverOnceAndTheAutomatonOutlivesTheReader) {
  // Declared outside the block, so the checks after it run once the reading has gone out of scope.
  std::unique_ptr<b_automaton> taken;
  {
    blif_reading reading = read_blif_text(six_line_file);
    ASSERT_EQ(reading.status, blif_accepted);
    taken = reading.reader->take_automaton();
    // A second take returns null, while the declaration stays with the reader.
    EXPECT_EQ(reading.reader->take_automaton().get(), nullptr);
    EXPECT_NE(reading.reader->declaration.get(), nullptr);
  }
  ASSERT_NE(taken.get(), nullptr);
  EXPECT_EQ(taken->nom_output(0), "f");
  vorbel_manager& m = *taken->manager_associe();
  const Bddexpression* f = taken->wood_associee()->Exp_table()[1];
  ASSERT_NE(f, nullptr);
  // The row 1 1 makes f the variable a of the automaton's own manager.
  EXPECT_EQ(f->bdd_exp, m.Bdd_var_by_name("a"));
}

TEST(Grammar, StopsBeforeAnyTokenWithoutAPreparse) {
  // b is declared both as an input and as an output. For this file the pre-parse fails, as the
  // message below shows.
  const std::string path =
      write_blif_file(".model m\n.inputs b\n.outputs b\n.end\n");
  class_blif_parser reader;
  std::ifstream input(path);
  std::ostringstream log;
  blifFlexLexer lexer(input, log);
  reader.lexer = &lexer;
  ::testing::internal::CaptureStderr();
  reader.preparse(path);
  ::testing::internal::GetCapturedStderr();
  ::testing::internal::CaptureStderr();
  // The parse refuses at once, reports the failed pre-parse and traces nothing.
  EXPECT_EQ(reader.parse(log, 1), blif_refused);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "preparsing of blif file failed ! aborting ...\n");
  EXPECT_EQ(log.str(), "");
}

// A .latch line whose output is not the register the pre-parse gave its
// line: the value goes nowhere, and the line is reported.
TEST(Grammar, DropsTheInitialValueOfALatchOutputThatIsNoRegister) {
  const blif_reading reading =
      read_blif_text(".model m\n.inputs d\n.latch d q 1\n.end\n");
  class_blif_parser* reader = reading.reader.get();
  // These two resets make the calls below act as if they were on the first latch line with no
  // value stored yet.
  reader->latch_lines_read = 0;
  reader->initial_values[0] = 0;
  ::testing::internal::CaptureStderr();
  reader->store_initial_value("x", "1");
  reader->store_initial_value("q", "1");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "latch output x is not a register: its initial value is dropped\n"
            "latch output q is not a register: its initial value is dropped\n");
  // Both outputs are reported and entry 0 keeps 0, so neither call stored a value.
  EXPECT_EQ(reader->initial_values[0], 0);
}

TEST(Grammar, RefusesACoverThatIsNotBlif) {
  // The first cover mixes ON-set and OFF-set rows, and the second has a row longer than the two
  // names.
  for (const char* cover : {"1 1\n0 0\n", "1 1 1\n"}) {
    const blif_reading reading = read_blif_text(
        std::string(".model m\n.inputs a\n.outputs f\n.names a f\n") + cover +
        ".end\n");
    EXPECT_EQ(reading.status, blif_refused) << cover;
    EXPECT_NE(
        reading.errors.find("error in blif definition about f variable\n"),
        std::string::npos)
        << reading.errors;
    EXPECT_NE(
        reading.errors.find(", line 4: the table of f is not a BLIF cover"),
        std::string::npos)
        << reading.errors;
  }
}

}  // namespace
