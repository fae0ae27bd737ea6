// The BLIF reader: one BLIF file in, one symbolic automaton out.
//
// BLIF text (read once into memory) -> one flat model (hierarchy) -> words
// (pre-parse) -> declaration -> tokens (scanner) -> equations and initial
// values (grammar, cover conversion) -> automaton.
//
//   input_text.h           an input read once, up to its first NUL byte
//   hierarchy.h            several models, .subckt, yosys flip-flop cells and
//                          .conn flattened into one model
//   yosys_cells.h          yosys's flip-flop cells as registers and tables
//   signal_checks.cpp      tables that drive inputs, registers or a signal
//                          twice (refused); odd rows and undriven signals
//                          (warnings)
//   class_blif_parser.h    the reader object: preparse(file) then parse(log,
//                          debug); the grammar's actions; the reduction trace
//   preparse_pass.h        the pre-parse's states: words sorted into inputs,
//                          outputs, latch inputs and outputs, locals
//   preparse_words.h       the words of a file as the pre-parse reads them
//   register_layout.h      internal names and copy equations for a signal of
//                          two kinds (a register that is an output, a latch
//                          fed by an input, a register, an output or a signal
//                          shared by two latches), and the "<name>#init"
//                          inputs of registers without an initial value
//   blif_lexer.h           the scanner class blifFlexLexer (lex.blif.l)
//   blif_tokens.h          the token codes; the grammar is parse_blif.y
//   class_equation_blif.h  a .names table turned into an equation
//   error_location.cpp     the line after a syntax error: file, line, and
//                          the unsupported construct or the token there
//
// Names: a name is a word of bytes other than white space and '#' that does
// not begin with '.' and is not made only of 0, 1 and -; a backslash is a
// name byte unless it is the last byte before its line end, where it joins
// the lines. The scanner and the pre-parse cut words alike, so both passes
// see the same signals. Line ends count only inside .names tables; '#'
// starts a comment to the line end.
//
// Beyond the core: .inputs and .outputs lines may repeat; a .latch line may
// carry a type and control (checked, then set aside) and an initial value
// 2 or 3 or none, which starts its register at 0 (or free, when the reader
// checks every value: class_blif_parser.h); annotation lines
// (.area, .delay, .wire_load_slope, ...) are read past, each leaving one
// log line; an external don't-care network (.exdc to .end) is read past
// with a warning. .subckt, .gate, .mlatch, .search and KISS sections give
// the tokens they always gave, and their syntax error names them.
//
// Messages and results: syntax errors go to standard error, followed by a
// line with the file and line where the reader stopped, and parse returns
// blif_syntax_error; a failed pre-parse ("preparsing of blif file failed !
// aborting ..."), a malformed cover ("error in blif definition about <name>
// variable") and a table that drives an input, a register or a signal
// already driven are written with the file and line, and parse returns
// blif_refused, for the caller to end with exit code 1. The scanner's
// internal failures throw blif_scanner_failure (the program then ends with
// exit code 2); its failures for want of memory go through the program's
// new-handler. The log receives the trace of every
// reduction and the characters the scanner echoes, in the order they arise.
#pragma once

#include "blif/blif_lexer.h"
#include "blif/blif_tokens.h"
#include "blif/class_blif_parser.h"
#include "blif/class_equation_blif.h"
