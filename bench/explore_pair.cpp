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
#include "explore/exploration.h"
#include "explore/explore_parameters.h"
#include "pair_product.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>

namespace {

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
  const pair_product pair = read_pair_product(argv[2], argv[3], log);
  if (pair.product == nullptr) {
    std::cerr << "explore_pair: cannot read the pair\n";
    return 1;
  }
  b_automaton* product = pair.product;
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
