// Replaying runs by evaluating the equations' diagrams.
#include "product_replay.h"

#include <vector>

namespace {

class equation_evaluator {
public:
  explicit equation_evaluator(b_automaton& automaton)
      : manager_(*automaton.manager_associe()),
        table_(automaton.wood->Exp_table()),
        values_(automaton.wood->Nb_bdd_vars(), -1) {}

  void clear() { std::fill(values_.begin(), values_.end(), -1); }
  void set(long v, bool value) { values_[v] = value; }

  bool value(long v) {
    if (values_[v] < 0) {
      const Bddexpression* e = table_[v];
      values_[v] =
          e != nullptr && e->bdd_exp.node() != nullptr && evaluate(e->bdd_exp);
    }
    return values_[v] == 1;
  }

private:
  bool evaluate(const bdd& f) {
    bdd at = f;
    while (!manager_.Bdd_is_constant(at))
      at = value(manager_.Bdd_top_index(at)) ? manager_.Bdd_then(at)
                                             : manager_.Bdd_else(at);
    return manager_.Bdd_is_one_tautologic(at) != 0;
  }

  vorbel_manager& manager_;
  Bddexpression** table_;
  std::vector<int> values_;
};

}  // namespace

bool replay_violates(b_automaton& product, const prove_outcome& outcome) {
  const int S = product.state_var_count;
  if (outcome.steps.empty() || int(outcome.initial_state.size()) != S)
    return false;
  equation_evaluator evaluator(product);
  std::vector<bool> state = outcome.initial_state;
  const long watched = 2 * S + product.input_count + product.output_count - 1;
  for (std::size_t t = 0; t < outcome.steps.size(); ++t) {
    evaluator.clear();
    for (int k = 0; k < S; ++k) evaluator.set(k, state[k]);
    for (std::size_t j = 0; j < outcome.free_signals.size(); ++j)
      evaluator.set(outcome.free_signals[j], outcome.steps[t][j]);
    if (t + 1 == outcome.steps.size()) return !evaluator.value(watched);
    for (int k = 0; k < S; ++k) state[k] = evaluator.value(S + k);
  }
  return false;
}
