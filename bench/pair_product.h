// The product of a pair of BLIF files, read and built as a run does, for the
// programs that time one engine alone on a pair (explore_pair, prove_pair).
#pragma once

#include "automata/equivalence_observer.h"
#include "blif/class_blif_parser.h"

#include <fstream>
#include <memory>
#include <ostream>

// Both files' automata, and their product with the equivalence observer
// (null when a file cannot be read or parsed). The reader's messages go to
// `log`, which must outlive the pair.
struct pair_product {
  std::unique_ptr<b_automaton> first;
  std::unique_ptr<b_automaton> second;
  b_automaton* product = nullptr;
};

inline std::unique_ptr<b_automaton> read_automaton(class_blif_parser* reader,
                                                   const char* path,
                                                   std::ostream& log) {
  std::ifstream input(path, std::ios::binary);
  if (!input) return nullptr;
  reader->lexer = new blifFlexLexer(input, log);
  if (!reader->preparse(path)) return nullptr;
  reader->lexer->yyrestart(input);
  if (reader->parse(log, 0) != 0) return nullptr;
  return reader->take_automaton();
}

inline pair_product read_pair_product(const char* first_path,
                                      const char* second_path,
                                      std::ostream& log) {
  pair_product pair;
  class_blif_parser* reader = new class_blif_parser();
  pair.first = read_automaton(reader, first_path, log);
  if (pair.first) pair.second = read_automaton(reader, second_path, log);
  if (!pair.first || !pair.second) return pair;
  pair.product = observateur_equivalence(pair.first.get(), pair.second.get());
  pair.product->sort();
  return pair;
}
