// The model copied node by node, then the invariant over one step and, for
// an induction over several steps, over the steps kept.
#include "certify/witness_circuit.h"

#include <cstdlib>

namespace {

class witness_builder {
public:
  witness_builder(const aig& model, const proof_invariant& invariant)
      : model_(model), invariant_(invariant), cone_(invariant.cone) {}

  aig build() {
    copy_model();
    const aig_lit holds = invariant_holds();
    witness_.bad = witness_.or_of(model_literal(model_.bad), aig_not(holds));
    return std::move(witness_);
  }

private:
  // The values of the cone's latches and of the inputs in one step.
  struct step {
    std::vector<aig_lit> latches;  // per latch of the cone
    std::vector<aig_lit> inputs;   // per input
  };

  void copy_model() {
    image_.assign(model_.node_count(), aig::false_lit);
    for (uint32_t n = 1; n < model_.node_count(); ++n) {
      switch (model_.node_kind(n)) {
        case aig::kind::input: image_[n] = witness_.add_input(); break;
        case aig::kind::latch:
          image_[n] = witness_.add_latch(model_.start(model_.slot(n)));
          break;
        case aig::kind::conjunction:
          image_[n] = witness_.and_of(model_literal(model_.fanin0(n)),
                                      model_literal(model_.fanin1(n)));
          break;
        case aig::kind::constant: break;
      }
    }
    for (uint32_t l = 0; l < model_.latch_count(); ++l)
      witness_.set_next(l, model_literal(model_.next(l)));
  }

  aig_lit model_literal(aig_lit l) const {
    return image_[aig_node(l)] ^ (l & 1);
  }

  step current_step() const {
    step now;
    for (uint32_t model_latch : invariant_.cone_latch)
      now.latches.push_back(
          model_literal(aig_literal(model_.latch_node(model_latch), false)));
    for (uint32_t i = 0; i < model_.input_count(); ++i)
      now.inputs.push_back(
          model_literal(aig_literal(model_.input_node(i), false)));
    return now;
  }

  // The cone's nodes computed from one step's values.
  std::vector<aig_lit> cone_in(const step& values) {
    std::vector<aig_lit> lit(cone_.node_count(), aig::false_lit);
    for (uint32_t n = 1; n < cone_.node_count(); ++n) {
      switch (cone_.node_kind(n)) {
        case aig::kind::input: lit[n] = values.inputs[cone_.slot(n)]; break;
        case aig::kind::latch: lit[n] = values.latches[cone_.slot(n)]; break;
        case aig::kind::conjunction:
          lit[n] = witness_.and_of(of(lit, cone_.fanin0(n)),
                                   of(lit, cone_.fanin1(n)));
          break;
        case aig::kind::constant: break;
      }
    }
    return lit;
  }
  // The cone's nodes in the current step: the model's own nodes where the
  // invariant names them (equal to the cone's while the constants hold,
  // which the invariant asks too), so that the witness is the model and
  // the invariant's gates; otherwise rebuilt over the model's latches.
  std::vector<aig_lit> cone_at_model(const step& now) {
    const std::vector<aig_lit>& source = invariant_.cone_source;
    if (source.size() != cone_.node_count()) return cone_in(now);
    std::vector<aig_lit> lit(cone_.node_count());
    for (uint32_t n = 0; n < cone_.node_count(); ++n)
      lit[n] = model_literal(source[n]);
    return lit;
  }
  static aig_lit of(const std::vector<aig_lit>& lit, aig_lit l) {
    return lit[aig_node(l)] ^ (l & 1);
  }

  aig_lit equal(aig_lit a, aig_lit b) { return aig_not(witness_.xor_of(a, b)); }

  // Every proved equality, in the step whose cone nodes are `lit`.
  aig_lit equalities(const std::vector<aig_lit>& lit) {
    aig_lit all = aig::true_lit;
    for (uint32_t n = 1; n < invariant_.equal.size(); ++n)
      if (invariant_.equal[n] != aig_literal(n, false))
        all = witness_.and_of(all, equal(lit[n], of(lit, invariant_.equal[n])));
    return all;
  }

  // No state in a blocked cube, in the step whose cone latches are
  // `latches`.
  aig_lit outside_blocked(const std::vector<aig_lit>& latches) {
    aig_lit all = aig::true_lit;
    for (const std::vector<int>& cube : invariant_.blocked) {
      aig_lit in_cube = aig::true_lit;
      for (int literal : cube) {
        const uint32_t reduced = uint32_t(std::abs(literal) - 1);
        const aig_lit latch = latches[invariant_.blocked_latch[reduced]];
        in_cube =
            witness_.and_of(in_cube, literal > 0 ? latch : aig_not(latch));
      }
      all = witness_.and_of(all, aig_not(in_cube));
    }
    return all;
  }

  // The cone's latches at their start values (free ones anything).
  aig_lit at_start(const std::vector<aig_lit>& latches) {
    aig_lit all = aig::true_lit;
    for (uint32_t l = 0; l < cone_.latch_count(); ++l) {
      const latch_start how = cone_.start(l);
      if (how == latch_start::free) continue;
      all = witness_.and_of(
          all, how == latch_start::one ? latches[l] : aig_not(latches[l]));
    }
    return all;
  }

  aig_lit implies(aig_lit a, aig_lit b) {
    return witness_.or_of(aig_not(a), b);
  }

  aig_lit invariant_holds() {
    aig_lit all = aig_not(model_literal(model_.bad));
    for (const auto& [latch, value] : invariant_.constants) {
      const aig_lit l =
          model_literal(aig_literal(model_.latch_node(latch), false));
      all = witness_.and_of(all, value ? l : aig_not(l));
    }
    const step now = current_step();
    const std::vector<aig_lit> cone_now = cone_at_model(now);
    all = witness_.and_of(all, equalities(cone_now));
    all = witness_.and_of(all, outside_blocked(now.latches));
    if (!invariant_.equal.empty() && invariant_.equal_depth > 1)
      all = witness_.and_of(all, earlier_steps(now));
    return all;
  }

  // The last equal_depth - 1 steps, kept in latches: step j (1 the step
  // before the current one) and the bit that says it took place.
  aig_lit earlier_steps(const step& now) {
    const int kept = invariant_.equal_depth - 1;
    std::vector<step> steps{now};
    std::vector<aig_lit> took_place{aig::true_lit};
    for (int j = 1; j <= kept; ++j) {
      const step& later = steps.back();
      step earlier;
      std::vector<std::pair<aig_lit, aig_lit>> nexts;
      for (aig_lit value : later.latches) {
        earlier.latches.push_back(witness_.add_latch(latch_start::zero));
        nexts.emplace_back(earlier.latches.back(), value);
      }
      for (aig_lit value : later.inputs) {
        earlier.inputs.push_back(witness_.add_latch(latch_start::zero));
        nexts.emplace_back(earlier.inputs.back(), value);
      }
      const aig_lit bit = witness_.add_latch(latch_start::zero);
      nexts.emplace_back(bit, took_place.back());
      for (const auto& [latch, value] : nexts)
        witness_.set_next(witness_.slot(aig_node(latch)), value);
      steps.push_back(earlier);
      took_place.push_back(bit);
    }
    aig_lit all = aig::true_lit;
    for (int j = 1; j <= kept; ++j) {
      const std::vector<aig_lit> cone_then = cone_in(steps[j]);
      aig_lit leads_on = equalities(cone_then);
      for (uint32_t l = 0; l < cone_.latch_count(); ++l)
        leads_on = witness_.and_of(leads_on, equal(of(cone_then, cone_.next(l)),
                                                   steps[j - 1].latches[l]));
      all = witness_.and_of(all, implies(took_place[j], leads_on));
      // Where the kept steps begin, the run begins.
      const aig_lit begins =
          witness_.and_of(took_place[j - 1], aig_not(took_place[j]));
      all =
          witness_.and_of(all, implies(begins, at_start(steps[j - 1].latches)));
      // Steps are kept from the most recent on.
      all = witness_.and_of(all, implies(took_place[j], took_place[j - 1]));
    }
    // Every kept step took place: the run may be longer still.
    return all;
  }

  const aig& model_;
  const proof_invariant& invariant_;
  const aig& cone_;
  aig witness_;
  std::vector<aig_lit> image_;
};

}  // namespace

aig witness_circuit(const aig& model, const proof_invariant& invariant) {
  return witness_builder(model, invariant).build();
}

aiger_symbols witness_symbols(const aig& model) {
  aiger_symbols symbols;
  for (uint32_t i = 0; i < model.input_count(); ++i)
    symbols.inputs.push_back("=" + std::to_string(aiger_input_literal(i)));
  for (uint32_t l = 0; l < model.latch_count(); ++l)
    symbols.latches.push_back("=" +
                              std::to_string(aiger_latch_literal(model, l)));
  return symbols;
}
