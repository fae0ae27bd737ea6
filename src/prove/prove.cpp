// The prover's order of engines, and the translation of their answers back
// to the automaton's signals.
#include "prove/prove.h"

#include "prove/bounded_model_checking.h"
#include "prove/circuit_reduction.h"
#include "prove/engine_statistics.h"
#include "prove/product_circuit.h"
#include "prove/random_simulation.h"
#include "prove/reachability.h"
#include "prove/signal_correspondence.h"
#include "prove/structural_latches.h"

#include <algorithm>
#include <iostream>

namespace {

const char* const simulation_method = "random simulation";
const char* const bmc_method = "bounded model checking";
const char* const induction_method = "induction with signal correspondence";
const char* const reachability_method = "property-directed reachability";

class prover {
public:
  prover(b_automaton& product, const prove_parameters& parameters,
         const prove_progress_callback& progress, int output_position)
      : product_(product),
        parameters_(parameters),
        progress_(progress),
        built_(build_product_circuit(product, output_position)),
        constants_(constant_latches(built_.circuit)),
        cone_(reduce_circuit(built_.circuit, constants_)) {}

  prove_outcome run() {
    run_engines();
    statistics_.finish();
    if (parameters_.stats) {
      const aig& circuit = cone_.circuit;
      statistics_.print(std::cerr, circuit.input_count(), circuit.latch_count(),
                        circuit.and_count());
    }
    return outcome_;
  }

private:
  prove_outcome run_engines() {
    const aig& circuit = cone_.circuit;
    tell(simulation_method, 0);
    const random_simulation simulation =
        simulate_randomly(circuit, parameters_.simulation_steps,
                          parameters_.simulation_words, parameters_.seed);
    if (simulation.violated && accepted(simulation_method, simulation.trace))
      return outcome_;
    // A circuit against its own copy: latches merged by structure alone
    // make bad the constant 0, a proof by correspondence without SAT.
    if (!simulation.violated) {
      const std::vector<aig_lit> structural =
          structurally_equal_latches(circuit, simulation);
      if (reduce_circuit(circuit, structural).circuit.bad == aig::false_lit) {
        tell(induction_method, 1);
        keep_invariant(structural, 1);
        return proof(induction_method, 1);
      }
    }

    const engine_result bounded =
        bounded_model_check(circuit, parameters_.bmc_steps,
                            parameters_.bmc_conflicts, reporter(bmc_method));
    if (bounded.answer == engine_result::verdict::fails &&
        accepted(bmc_method, bounded.trace))
      return outcome_;

    const correspondence_result induction = prove_by_correspondence(
        circuit, simulation, parameters_.induction_depth,
        parameters_.candidate_conflicts, reporter(induction_method));
    statistics_.classes(induction.classes, induction.candidates);
    if (induction.result.answer == engine_result::verdict::holds) {
      keep_invariant(induction.proved, induction.result.depth);
      return proof(induction_method, induction.result.depth);
    }
    if (induction.result.answer == engine_result::verdict::fails &&
        accepted(induction_method, induction.result.trace))
      return outcome_;

    if (parameters_.late_bmc_steps > 0) {
      const engine_result deeper = bounded_model_check(
          circuit, parameters_.late_bmc_steps, parameters_.late_bmc_conflicts,
          reporter(bmc_method));
      if (deeper.answer == engine_result::verdict::fails &&
          accepted(bmc_method, deeper.trace))
        return outcome_;
    }

    if (!parameters_.reachability) return outcome_;  // undecided

    const std::vector<aig_lit>& proved = induction.proved;
    const reduced_circuit merged = reduce_circuit(circuit, proved);
    const engine_result reached = prove_by_reachability(
        merged.circuit, parameters_.pdr_frames, reporter(reachability_method));
    if (reached.answer == engine_result::verdict::holds) {
      keep_invariant(proved, parameters_.induction_depth);
      outcome_.invariant.blocked = reached.inductive_cubes;
      outcome_.invariant.blocked_latch = merged.original_latch;
      return proof(reachability_method, reached.depth);
    }
    if (reached.answer == engine_result::verdict::fails) {
      const circuit_trace in_cone =
          original_trace(circuit, proved, merged, reached.trace);
      if (accepted(reachability_method, in_cone)) return outcome_;
    }
    return outcome_;  // undecided: only a bound of the parameters stops it
  }

  // The constants, the cone and its equalities proved by an induction over
  // `depth` steps, when the parameters ask for them.
  void keep_invariant(const std::vector<aig_lit>& equal, int depth) {
    if (!parameters_.keep_invariant) return;
    proof_invariant& invariant = outcome_.invariant;
    invariant.present = true;
    const aig& circuit = built_.circuit;
    for (uint32_t l = 0; l < circuit.latch_count(); ++l) {
      const aig_lit value = constants_[circuit.latch_node(l)];
      if (value == aig::false_lit || value == aig::true_lit)
        invariant.constants.emplace_back(l, value == aig::true_lit);
    }
    invariant.cone = cone_.circuit;
    invariant.cone_latch = cone_.original_latch;
    invariant.cone_source = cone_.source_literal;
    invariant.equal = equal;
    invariant.equal_depth = equal.empty() ? 1 : depth;
  }

  void tell(const char* engine, int depth) {
    if (engine != current_engine_) {
      statistics_.start(engine);
      current_engine_ = engine;
    }
    statistics_.reached(depth);
    if (progress_) progress_({engine, depth});
  }
  engine_report reporter(const char* engine) {
    return [this, engine](int depth) { tell(engine, depth); };
  }

  prove_outcome proof(const char* method, int depth) {
    outcome_.decided = true;
    outcome_.always_true = true;
    outcome_.method = method;
    outcome_.depth = depth;
    return outcome_;
  }

  // A run of the cone as a run of the whole circuit, kept only when its
  // replay makes bad 1 in its last step.
  bool accepted(const char* method, const circuit_trace& in_cone) {
    circuit_trace trace =
        original_trace(built_.circuit, constants_, cone_, in_cone);
    if (!trace_violates(built_.circuit, trace)) return false;
    // The run ends at its first violation.
    circuit_trace prefix = trace;
    for (std::size_t steps = 1; steps < trace.inputs.size(); ++steps) {
      prefix.inputs.assign(trace.inputs.begin(), trace.inputs.begin() + steps);
      if (trace_violates(built_.circuit, prefix)) {
        trace = prefix;
        break;
      }
    }
    outcome_.decided = true;
    outcome_.always_true = false;
    outcome_.method = method;
    outcome_.depth = int(trace.inputs.size());
    outcome_.trace = automaton_trace(trace);
    return true;
  }

  // The run as the automaton's inputs at every step: values that are never
  // read (a free starting value after the first step, a signal without
  // equation other than an input) at 0 whenever the run still fails so.
  concrete_trace automaton_trace(const circuit_trace& run) const {
    const std::size_t inputs = product_.input_names.size();
    circuit_trace quiet = run;
    for (std::size_t t = 0; t < quiet.inputs.size(); ++t)
      for (std::size_t i = 0; i < quiet.inputs[t].size(); ++i)
        if (i >= inputs ||
            (t > 0 && is_starting_value(product_.input_names[i])))
          quiet.inputs[t][i] = false;
    const circuit_trace& kept =
        trace_violates(built_.circuit, quiet) ? quiet : run;
    concrete_trace result;
    for (const std::vector<bool>& step : kept.inputs)
      result.inputs.emplace_back(step.begin(), step.begin() + inputs);
    return result;
  }

  const b_automaton& product_;
  const prove_parameters& parameters_;
  const prove_progress_callback& progress_;
  product_circuit built_;
  // The latches that never leave their start value, made constants.
  std::vector<aig_lit> constants_;
  reduced_circuit cone_;
  prove_outcome outcome_;
  engine_statistics statistics_;
  const char* current_engine_ = nullptr;
};

}  // namespace

std::optional<prove_parameters> prove_parameters::cheap_try(int turn) const {
  auto at_turn = [this](int t) {
    t = std::min(t, 8);  // past the complete prover's bounds, and no overflow
    prove_parameters cheap = *this;
    cheap.bmc_steps = std::min(bmc_steps, cheap_bmc_steps * (t + 1));
    cheap.bmc_conflicts =
        std::min(bmc_conflicts, cheap_bmc_conflicts << (3 * t));
    cheap.induction_depth = std::min(induction_depth, 1 + t);
    cheap.candidate_conflicts =
        std::min(candidate_conflicts, cheap_candidate_conflicts << (2 * t));
    cheap.reachability = false;
    cheap.late_bmc_steps = 0;
    cheap.late_bmc_conflicts = 0;
    return cheap;
  };
  // Simulation is the same at every turn; the conflicts of a depth count
  // only where there is bounded model checking, the candidates' only where
  // there is induction.
  auto same_tries = [](const prove_parameters& a, const prove_parameters& b) {
    return a.bmc_steps == b.bmc_steps &&
           (a.bmc_steps == 0 || a.bmc_conflicts == b.bmc_conflicts) &&
           a.induction_depth == b.induction_depth &&
           (a.induction_depth == 0 ||
            a.candidate_conflicts == b.candidate_conflicts) &&
           a.late_bmc_steps == b.late_bmc_steps &&
           a.late_bmc_conflicts == b.late_bmc_conflicts;
  };
  // After induction, bounded model checking goes on to the next turn's
  // bounds, when they are wider.
  auto with_late_bmc = [&at_turn](int t) {
    prove_parameters cheap = at_turn(t);
    const prove_parameters next = at_turn(t + 1);
    if (next.bmc_steps > cheap.bmc_steps ||
        (next.bmc_steps > 0 && next.bmc_conflicts > cheap.bmc_conflicts)) {
      cheap.late_bmc_steps = next.bmc_steps;
      cheap.late_bmc_conflicts = next.bmc_conflicts;
    }
    return cheap;
  };
  const prove_parameters now = with_late_bmc(turn);
  if (turn > 0 && same_tries(now, with_late_bmc(turn - 1))) return std::nullopt;
  return now;
}

prove_outcome prove_always_true(b_automaton& product,
                                const prove_parameters& parameters,
                                const prove_progress_callback& progress,
                                int output_position) {
  if (output_position < 0) output_position = product.output_count - 1;
  return prover(product, parameters, progress, output_position).run();
}
