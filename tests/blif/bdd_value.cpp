// Evaluating a function by walking its diagram.
#include "bdd_value.h"

// Follows the then edge where the value at the top variable's index is true and the else edge
// otherwise, until a constant is reached. values.at throws std::out_of_range when the function
// reads an index past the vector's end.
bool bdd_value(const bdd& f, const std::vector<bool>& values) {
  vorbel_manager* manager = f.manager_ref();
  bdd at = f;
  while (!manager->Bdd_is_constant(at))
    at = values.at(manager->Bdd_top_index(at)) ? manager->Bdd_then(at)
                                               : manager->Bdd_else(at);
  return manager->Bdd_is_one_tautologic(at) != 0;
}
