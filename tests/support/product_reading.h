// The product of two BLIF files as a run builds it: each file read alone,
// the product of their automata with the equivalence observer, sorted. The
// product is the pair's, and goes with it.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "automata/b_automaton.h"
#include "blif_reading.h"

struct product_reading {
  blif_reading first;
  blif_reading second;
  // Null when either file was not accepted. Declared after the readings, so
  // it goes first.
  std::unique_ptr<b_automaton> product;
  // What sort() found on or below a combinational cycle.
  std::list<long> cycle;
};

product_reading read_product_files(const std::string& first_path,
                                   const std::string& second_path);

// The same on two texts, each written to a file first.
product_reading read_product_texts(const std::string& first_text,
                                   const std::string& second_text);

// Only the product of two files, or of two texts: it holds nothing of the
// readings, which go at once. Null when either file was not accepted.
std::unique_ptr<b_automaton> product_of_files(const std::string& first_path,
                                              const std::string& second_path);
std::unique_ptr<b_automaton> product_of_texts(const std::string& first_text,
                                              const std::string& second_text);
