// Forms that published and tool-written BLIF files carry beyond the core:
// annotation lines read past, .latch lines with type, control and any
// initial value, repeated .inputs and .outputs lines, external don't-care
// networks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "blif_reading.h"
#include "scanner_stream.h"

namespace {

// A file with one annotation line, the same file without that line, and the log line the scanner
// echoes for it.
struct annotation_case {
  const char* what;
  const char* with_annotation;
  const char* without;
  const char* log_line;
};

class AnnotationLine : public ::testing::TestWithParam<annotation_case> {};

// The tokens are those of the file without the line; the log names it.
TEST_P(AnnotationLine, LeavesTheTokensOfTheFileWithoutIt) {
  // scanned returns the token stream as a string. The log line and its newline are cut out of it,
  // and whatever is left must equal the tokens of the file without the annotation.
  std::string tokens = scanned(GetParam().with_annotation);
  const std::string log_line = std::string(GetParam().log_line) + "\n";
  const std::size_t at = tokens.find(log_line);
  ASSERT_NE(at, std::string::npos) << GetParam().what << ": " << tokens;
  tokens.erase(at, log_line.size());
  // Cutting the log line out of "echo(ignored annotation X\n)" leaves an empty "echo()". At
  // position 0 it is erased together with the space after it; elsewhere with the space before it.
  // Both erases are 7 characters.
  const std::size_t empty_echo = tokens.find("echo()");
  if (empty_echo != std::string::npos)
    tokens.erase(empty_echo == 0 ? 0 : empty_echo - 1,
                 std::string("echo() ").size());
  EXPECT_EQ(tokens, scanned(GetParam().without)) << GetParam().what;
}

// Cases put the annotation between declarations, between a table's rows (with a blank line after),
// right after a table header, at the end of a file with no line end, and on a CRLF line carrying a
// comment.
const annotation_case annotation_cases[] = {
    {"between declarations",
     ".model m\n.inputs a\n.wire_load_slope 0.10\n.outputs f\n.end\n",
     ".model m\n.inputs a\n.outputs f\n.end\n",
     "ignored annotation .wire_load_slope"},
    {"between a table's rows, blank lines after it",
     ".names a b f\n11 1\n.area 12.5\n\n00 1\n.end\n",
     ".names a b f\n11 1\n00 1\n.end\n", "ignored annotation .area"},
    {"right after a table's header",
     ".names a f\n.delay a NONINV 1 999 1 0 1 0\n1 1\n", ".names a f\n1 1\n",
     "ignored annotation .delay"},
    {"at the end of the file without a line end",
     ".names a f\n1 1\n.clock_event 50 r'clk", ".names a f\n1 1\n",
     "ignored annotation .clock_event"},
    {"a CRLF line, with a comment",
     ".inputs a\r\n.input_arrival a 1 2 # late\r\n.end\r\n",
     ".inputs a\r\n.end\r\n", "ignored annotation .input_arrival"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnnotationLine,
                         ::testing::ValuesIn(annotation_cases));

TEST(AnnotationLine, EveryDirectiveIsReadPastOnlyAsAWholeWord) {
  for (const char* directive :
       {".wire_load_slope", ".default_input_arrival", ".input_arrival",
        ".default_output_required", ".output_required", ".default_input_drive",
        ".input_drive", ".default_output_load", ".output_load",
        ".default_max_input_load", ".max_input_load", ".area", ".delay",
        ".cycle", ".clock_event", ".clock"}) {
    // A directive followed by arguments is consumed up to its line end: the next token is ".end"
    // and the only trace is the echoed log line.
    EXPECT_EQ(scanned(std::string(directive) + " x 1\n.end\n"),
              std::string("echo(ignored annotation ") + directive + "\n) .end")
        << directive;
    // A directive with letters joined to it is not read past: ".areax" scans as an echoed "."
    // followed by id(areax). directive + 1 skips the leading dot.
    EXPECT_EQ(scanned(std::string(directive) + "x\n"),
              std::string("echo(.) id(") + (directive + 1) + "x)")
        << directive;
  }
}

// Reads a whole file through to an automaton. Each skipped line logs its own line, and the input
// and output counts are unchanged by the annotations.
TEST(AnnotationLine, FileReadsWithOneLogLinePerSkippedLine) {
  const blif_reading reading = read_blif_text(
      ".model m\n.inputs a\n.outputs f\n.default_input_drive 0.2 0.2\n.names a "
      "f\n1 1\n"
      ".cycle 10\n.end\n");
  ASSERT_EQ(reading.status, 0) << reading.errors;
  EXPECT_NE(reading.log.find("ignored annotation .default_input_drive\n"),
            std::string::npos);
  EXPECT_NE(reading.log.find("ignored annotation .cycle\n"), std::string::npos);
  EXPECT_EQ(reading.reader->automaton->input_count, 1);
  EXPECT_EQ(reading.reader->automaton->output_count, 1);
}

struct latch_case {
  const char* latches;  // .latch lines of d = a, e = b
  // Without a value (every value checked), the register starts at 0 and is
  // chosen at the first step by its "#init" input: the start register, 1,
  // follows.
  std::vector<int> initial_values;
  std::vector<const char*> trace;  // the latch reductions' trace lines
};

class LatchForm : public ::testing::TestWithParam<latch_case> {};

TEST_P(LatchForm, GivesItsRegisterAndInitialValue) {
  const latch_case& c = GetParam();
  // The second argument true selects the every-value-checked reading that the comment on
  // initial_values describes.
  const blif_reading reading =
      read_blif_text(std::string(".model m\n.inputs a b clk\n.outputs f\n") +
                         c.latches + ".names q f\n1 1\n.end\n",
                     true);
  ASSERT_EQ(reading.status, 0) << c.latches << reading.errors;
  b_automaton* automaton = reading.reader->automaton.get();
  ASSERT_EQ(automaton->state_var_count,
            static_cast<int>(c.initial_values.size()));
  vorbel_manager* m = automaton->manager_associe();
  // Builds the expected initial-state BDD as the conjunction of var k for each 1 and NOT var k for
  // each 0. Every case lists only 0s and 1s, so each state variable is fixed.
  bdd initial = m->Bdd_one();
  for (int k = 0; k < automaton->state_var_count; ++k) {
    EXPECT_EQ(automaton->valeur_initiale_state_var(k), c.initial_values[k])
        << c.latches << " register " << k;
    if (c.initial_values[k] == 1)
      initial = m->Bdd_and(initial, m->Bdd_var_by_index(k));
    if (c.initial_values[k] == 0)
      initial = m->Bdd_and(initial, m->Bdd_not(m->Bdd_var_by_index(k)));
  }
  EXPECT_EQ(automaton->bdd_etat_init(), initial) << c.latches;
  for (const char* line : c.trace)
    EXPECT_NE(reading.log.find(line), std::string::npos)
        << c.latches << ": " << line;
  // Exactly these two lines, so a reading with any warning fails.
  EXPECT_EQ(reading.errors, "preparsing file ...\nparsing terminated ...\n")
      << c.latches;
}

// Value 1 or 0 gives one register. A value of 2 or 3, or no value, gives {0, 1}: the register
// starts at 0 and the start register at 1 follows. The last case has q at 0 and r and s without a
// usable value, hence {0, 0, 0, 1}.
const latch_case latch_cases[] = {
    {".latch a q 1\n",
     {1},
     {"14,2 --> valeur initiale 1\n9 --> def equation latch\n"}},
    {".latch a q 0\n",
     {0},
     {"14 --> valeur initiale 0\n9 --> def equation latch\n"}},
    {".latch a q 2\n",
     {0, 1},
     {"14,3 --> valeur initiale inconnue\n9 --> def equation latch\n"}},
    {".latch a q 3\n", {0, 1}, {"14,3 --> valeur initiale inconnue\n"}},
    {".latch a q\n",
     {0, 1},
     {"9,2 --> def equation latch sans valeur initiale\n"}},
    {".latch a q re clk 1\n",
     {1},
     {"20 --> type et controle de latch\n", "14,2 --> valeur initiale 1\n",
      "9,3 --> def equation latch avec horloge\n"}},
    {".latch a q fe NIL 3\n",
     {0, 1},
     {"9,3 --> def equation latch avec horloge\n"}},
    {".latch a q ah clk\n",
     {0, 1},
     {"9,4 --> def equation latch avec horloge sans valeur initiale\n"}},
    {".latch a q al NIL 0\n.latch b r as clk\n.latch a s\n", {0, 0, 0, 1}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LatchForm, ::testing::ValuesIn(latch_cases));

// By default registers without a value start at 0, as berkeley-abc has
// them: no "#init" input, no start register, and one warning that names
// them.
TEST(LatchForm, RegistersWithoutValueStartAtZeroByDefault) {
  // Default reading: r (no value) and s (value 3) start at 0. No "#init" inputs are added, so
  // input_count stays 2, and there is no start register, so state_var_count is 3.
  const blif_reading reading = read_blif_text(
      ".model m\n.inputs a b\n.outputs f\n.latch a q 1\n.latch b r\n.latch a s "
      "3\n"
      ".names q r s f\n111 1\n.end\n");
  ASSERT_EQ(reading.status, blif_accepted);
  b_automaton* automaton = reading.reader->automaton.get();
  ASSERT_EQ(automaton->state_var_count, 3);
  EXPECT_EQ(automaton->input_count, 2);
  EXPECT_EQ(automaton->valeur_initiale_state_var(0), 1);
  EXPECT_EQ(automaton->valeur_initiale_state_var(1), 0);
  EXPECT_EQ(automaton->valeur_initiale_state_var(2), 0);
}

// The first .inputs line logs "3,2 --> definition liste inputs" and a later one logs "3,3 -->
// ajout liste inputs"; 4,2 and 4,3 are the same pair for .outputs.
TEST(RepeatedDeclarations, AddToTheListsWithTheirTraceLines) {
  const blif_reading reading = read_blif_text(
      ".model m\n.inputs a\n.inputs b c\n.outputs f\n.outputs g\n.names a b c "
      "f\n111 1\n"
      ".names a g\n1 1\n.end\n");
  ASSERT_EQ(reading.status, 0) << reading.errors;
  EXPECT_EQ(reading.reader->automaton->input_count, 3);
  EXPECT_EQ(reading.reader->automaton->output_count, 2);
  EXPECT_NE(reading.log.find("3,2 --> definition liste inputs\n"),
            std::string::npos);
  EXPECT_NE(reading.log.find("3,3 --> ajout liste inputs\n"),
            std::string::npos);
  EXPECT_NE(reading.log.find("4,2 --> definition liste output\n"),
            std::string::npos);
  EXPECT_NE(reading.log.find("4,3 --> ajout liste output\n"),
            std::string::npos);
}

TEST(ExternalDontCares, AreReadPastWithAWarning) {
  const std::string path = write_blif_file(
      ".model m\n.inputs a b\n.outputs f\n.names a b f\n11 1\n.exdc\n.names a "
      "b f\n"
      "01 1\n.end\n");
  const blif_reading reading = read_blif_file(path);
  ASSERT_EQ(reading.status, 0) << reading.errors;
  EXPECT_EQ(
      reading.errors,
      "preparsing file ...\nwarning: " + path +
          ", line 6: the external don't-care network (.exdc) is ignored; the "
          "check "
          "is stricter than those don't-cares allow\nparsing terminated ...\n");
  // f is the care network's a AND b, not widened by the don't-cares.
  b_automaton* automaton = reading.reader->automaton.get();
  vorbel_manager* m = automaton->manager_associe();
  // layout().output(0) gives f's index into Exp_table, whose bdd_exp must equal a AND b, with no
  // term from the "01 1" row after .exdc.
  const long f = automaton->layout().output(0);
  EXPECT_EQ(automaton->wood_associee()->Exp_table()[f]->bdd_exp,
            m->Bdd_and(m->Bdd_var_by_name("a"), m->Bdd_var_by_name("b")));
  // At the token level, everything from ".exdc" up to ".end" is dropped, so the second table
  // leaves no tokens.
  EXPECT_EQ(scanned(".names a f\n1 1\n.exdc\n.names a f\n0 1\n.end\n"),
            ".names id(a) id(f) NL 1 1 NL .end");
}

}  // namespace
