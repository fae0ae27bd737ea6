// Reading two files into their product with the equivalence observer.
#include "product_reading.h"

#include "automata/equivalence_observer.h"

#include <utility>

product_reading read_product_files(const std::string& first_path,
                                   const std::string& second_path) {
  product_reading pair;
  // Each file gets its own reader and scanner, with open values at 0.
  pair.first = read_blif_file(first_path);
  pair.second = read_blif_file(second_path);
  // If either file is not accepted, the pair is returned with a null product and an empty cycle.
  if (pair.first.status != blif_accepted || pair.second.status != blif_accepted)
    return pair;
  // The automata stay owned by their readers. The product, owned by the pair, is declared after
  // the readings and so is destroyed before them.
  pair.product.reset(observateur_equivalence(
      pair.first.reader->automaton.get(), pair.second.reader->automaton.get()));
  // The observer may give null, in which case nothing is sorted.
  if (pair.product != nullptr) pair.cycle = pair.product->sort();
  return pair;
}

product_reading read_product_texts(const std::string& first_text,
                                   const std::string& second_text) {
  return read_product_files(write_blif_file(first_text),
                            write_blif_file(second_text));
}

std::unique_ptr<b_automaton> product_of_files(const std::string& first_path,
                                              const std::string& second_path) {
  // The product is moved out, and the two readings are destroyed at the end of the statement.
  return std::move(read_product_files(first_path, second_path).product);
}

std::unique_ptr<b_automaton> product_of_texts(const std::string& first_text,
                                              const std::string& second_text) {
  return std::move(read_product_texts(first_text, second_text).product);
}
