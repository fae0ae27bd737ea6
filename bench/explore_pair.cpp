// explore_pair: the exploration alone on one pair of BLIF files, for
// measuring what its unit of work costs (bench/work_unit).
//
// usage: explore_pair STEPS FIRST.blif SECOND.blif
// Reads both files as a run does, builds their product with the equivalence
// observer and explores it as a run does, with a work limit of STEPS steps
// in one share (no other engine takes a turn, no path is written), the
// search the chooser takes. Prints one line: the steps spent, the processor
// seconds of the exploration alone, its microseconds per step, the search
// and whether it stopped at the limit.
#include "automata/equivalence_observer.h"
#include "blif/class_blif_parser.h"
#include "explore/exploration.h"
#include "explore/explore_parameters.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

std::unique_ptr<b_automaton> read_automaton(class_blif_parser* reader,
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

// Counts the violations; the exploration goes on to its limit.
class counting_listener : public exploration_listener {
public:
  void violation(const shared_path&) override { ++violations; }
  long violations = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: explore_pair STEPS FIRST.blif SECOND.blif\n";
    return 1;
  }
  std::ostringstream log;
  class_blif_parser* reader = new class_blif_parser();
  const std::unique_ptr<b_automaton> first =
      read_automaton(reader, argv[2], log);
  const std::unique_ptr<b_automaton> second =
      first ? read_automaton(reader, argv[3], log) : nullptr;
  if (!first || !second) {
    std::cerr << "explore_pair: cannot read the pair\n";
    return 1;
  }
  b_automaton* product = observateur_equivalence(first.get(), second.get());
  product->sort();
  explore_parameters parameters;
  parameters.work_limit = std::atol(argv[1]);
  parameters.first_share = 0;
  parameters.show_choice = false;
  counting_listener listener;
  const uint64_t nodes_before = bdd_nodes_made;
  const std::clock_t start = std::clock();
  const exploration_outcome found =
      explore_states(*product, product->nom_output(product->nb_outputs() - 1),
                     parameters, listener);
  const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  std::cout << "steps " << found.work_done << " seconds " << seconds
            << " us_per_step "
            << (found.work_done > 0 ? seconds * 1e6 / double(found.work_done)
                                    : 0.0)
            << (found.stopped ? " stopped" : " finished") << " violations "
            << listener.violations << " nodes_made "
            << bdd_nodes_made - nodes_before << "\n";
  return 0;
}
