// The engine comparison, orvane's side: the workloads of engine_workloads.h
// built with a vorbel_manager. Its twin engine_buddy.cpp builds them with
// BuDDy; bench/engine runs both and prints the ratio.
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bdd/vorbel.h"
#include "engine_timing.h"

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
    std::unordered_map<std::uintptr_t, std::pair<double, double>> memo;
    return std::ldexp(probability(f, memo), static_cast<int>(vars_.size()));
  }

private:
  // Memoised by the node (the plain handle's key), both polarities at once.
  double probability(
      const F& f,
      std::unordered_map<std::uintptr_t, std::pair<double, double>>& memo) {
    if (m_.Bdd_is_constant(f)) return m_.Bdd_is_one_tautologic(f) ? 1.0 : 0.0;
    const F node = f.link_type() == 1 ? f : m_.Bdd_not(f);
    auto found = memo.find(bdd_edge_key(node));
    if (found == memo.end()) {
      const F then_side = m_.Bdd_then(node);
      const F else_side = m_.Bdd_else(node);
      const double plain =
          0.5 * (probability(then_side, memo) + probability(else_side, memo));
      const double negated = 0.5 * (probability(m_.Bdd_not(then_side), memo) +
                                    probability(m_.Bdd_not(else_side), memo));
      found = memo.emplace(bdd_edge_key(node), std::make_pair(plain, negated))
                  .first;
    }
    return f.link_type() == 1 ? found->second.first : found->second.second;
  }

  vorbel_manager m_;
  std::vector<bdd> vars_;
};

}  // namespace

int main(int argc, char** argv) {
  return engine_workloads::measure_all<orvane_engine>(argc, argv);
}
