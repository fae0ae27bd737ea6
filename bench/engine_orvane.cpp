// The engine comparison, orvane's side: the workloads of engine_workloads.h
// built with a vorbel_manager. Its twin engine_buddy.cpp builds them with
// BuDDy; bench/engine runs both and prints the ratio.
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine_timing.h"
#include "vorbel.h"

namespace {

class orvane_engine {
public:
  using F = bdd;

  void begin(int variables) {
    for (int i = 0; i < variables; ++i)
      vars_.push_back(m_.New_var_last("v" + std::to_string(i)));
  }
  F var(int i) { return vars_[i]; }
  F one() { return m_.Bdd_one(); }
  F zero() { return m_.Bdd_zero(); }
  F conj(const F& f, const F& g) { return m_.Bdd_and(f, g); }
  F disj(const F& f, const F& g) { return m_.Bdd_or(f, g); }
  F exclusive(const F& f, const F& g) { return m_.Bdd_xor(f, g); }
  F negate(const F& f) { return m_.Bdd_not(f); }

  // Assignments over all variables that satisfy f: the probability of f
  // under uniform assignments, times 2^variables. Both polarities of each
  // node are carried, so no complement is ever taken by subtraction.
  double satisfying(const F& f) {
    std::unordered_map<const bdd_node*, std::pair<double, double>> memo;
    return std::ldexp(probability(f.node(), f.link_type(), memo),
                      static_cast<int>(vars_.size()));
  }

private:
  double probability(
      const bdd_node* n, int link,
      std::unordered_map<const bdd_node*, std::pair<double, double>>& memo) {
    if (n->var_id < 0) return link == 1 ? 1.0 : 0.0;
    auto found = memo.find(n);
    if (found == memo.end()) {
      const double plain =
          0.5 * (probability(n->then_node, 1, memo) +
                 probability(n->else_node, n->else_link, memo));
      const double negated =
          0.5 * (probability(n->then_node, -1, memo) +
                 probability(n->else_node, -n->else_link, memo));
      found = memo.emplace(n, std::make_pair(plain, negated)).first;
    }
    return link == 1 ? found->second.first : found->second.second;
  }

  vorbel_manager m_;
  std::vector<bdd> vars_;
};

}  // namespace

int main(int argc, char** argv) {
  return engine_workloads::measure_all<orvane_engine>(argc, argv);
}
