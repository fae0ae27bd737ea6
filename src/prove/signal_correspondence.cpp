// Rounds of candidate checks, each in a fresh solver that encodes the
// steps with every candidate merged into its representative.
#include "signal_correspondence.h"

#include "candidate_classes.h"
#include "sat_gates.h"
#include "word_simulation.h"

#include <cstdint>

namespace {

enum class round_outcome { fixpoint, refined, counterexample };

// One round: steps 0 to `last` encoded, candidates assumed in the steps
// before `last` and checked in step `last`. Steps start from the start
// states (the base case) or from any state (the inductive step).
class correspondence_round {
public:
    correspondence_round(const aig& circuit, candidate_classes& classes, int last,
                         bool from_start, int conflicts, circuit_trace& counterexample)
        : circuit_(circuit), classes_(classes), last_(last), from_start_(from_start),
          conflicts_(conflicts), gates_(solver_), counterexample_(counterexample)
    {
        const uint32_t nodes = circuit.node_count();
        representative_.resize(nodes);
        relation_.resize(nodes);
        for (uint32_t n = 0; n < nodes; ++n) {
            representative_[n] = classes.representative(n);
            relation_[n] = classes.relation(n);
        }
        start_words_.assign(circuit.latch_count(), 0);
        input_words_.assign(last + 1, std::vector<uint64_t>(circuit.input_count(), 0));
    }

    round_outcome run()
    {
        encode();
        bool failed = false;
        std::vector<uint32_t> failures;
        for (uint32_t n = 1; n < circuit_.node_count(); ++n) {
            if (representative_[n] == n) continue;
            if (classes_.representative(n) != representative_[n]
                || classes_.relation(n) != relation_[n])
                continue;
            const int a = own_[last_][n];
            const int b = merged(last_, n);
            if (a == b) continue;
            int answer = 20;
            if (b == sat_gates::true_lit) answer = query(-a, 0);
            else if (b == sat_gates::false_lit) answer = query(a, 0);
            else {
                answer = query(a, -b);
                if (answer == 20) answer = query(-a, b);
            }
            if (answer == 20) continue;
            failed = true;
            if (answer != 10) {
                classes_.drop(n);
                continue;
            }
            failures.push_back(n);
            record_pattern();
            if (patterns_ == 64) {
                if (refine()) changed_ = true;
                if (found_counterexample_) return round_outcome::counterexample;
            }
        }
        if (patterns_ > 0 && refine()) changed_ = true;
        if (found_counterexample_) return round_outcome::counterexample;
        // A run that splits nothing would make the same round again.
        if (failed && !changed_)
            for (uint32_t n : failures) classes_.drop(n);
        return failed ? round_outcome::refined : round_outcome::fixpoint;
    }

private:
    int merged(int t, uint32_t n) const
    {
        const int v = own_[t][representative_[n]];
        return relation_[n] ? -v : v;
    }
    int merged_literal(int t, aig_lit l) const
    {
        const int v = merged(t, aig_node(l));
        return aig_negated(l) ? -v : v;
    }

    void encode()
    {
        const uint32_t nodes = circuit_.node_count();
        own_.assign(last_ + 1, std::vector<int>(nodes, 0));
        for (int t = 0; t <= last_; ++t) {
            std::vector<int>& step = own_[t];
            step[0] = sat_gates::false_lit;
            for (uint32_t n = 1; n < nodes; ++n) {
                switch (circuit_.node_kind(n)) {
                case aig::kind::input: step[n] = gates_.fresh(); break;
                case aig::kind::latch: {
                    const uint32_t l = circuit_.slot(n);
                    if (t > 0) step[n] = merged_literal(t - 1, circuit_.next(l));
                    else if (!from_start_ || circuit_.start(l) == latch_start::free) step[n] = gates_.fresh();
                    else step[n] = circuit_.start(l) == latch_start::one ? sat_gates::true_lit : sat_gates::false_lit;
                    break;
                }
                case aig::kind::conjunction:
                    step[n] = gates_.conj(merged_literal(t, circuit_.fanin0(n)),
                                          merged_literal(t, circuit_.fanin1(n)));
                    break;
                case aig::kind::constant: break;
                }
                if (t < last_ && representative_[n] != n) gates_.equal(step[n], merged(t, n));
            }
        }
    }

    int query(int a, int b)
    {
        solver_.assume(a);
        if (b != 0) solver_.assume(b);
        solver_.limit("conflicts", conflicts_);
        return solver_.solve();
    }

    void record_pattern()
    {
        const uint64_t bit = uint64_t{1} << patterns_;
        for (uint32_t l = 0; l < circuit_.latch_count(); ++l)
            if (gates_.value(own_[0][circuit_.latch_node(l)])) start_words_[l] |= bit;
        for (int t = 0; t <= last_; ++t)
            for (uint32_t i = 0; i < circuit_.input_count(); ++i)
                if (gates_.value(own_[t][circuit_.input_node(i)])) input_words_[t][i] |= bit;
        ++patterns_;
    }

    // Simulates the recorded runs (the unused bits repeat the first run)
    // and splits the classes by the values seen; in the base case a run
    // that makes bad 1 is a counterexample.
    bool refine()
    {
        const uint64_t unused = patterns_ == 64 ? 0 : ~uint64_t{0} << patterns_;
        auto fill = [&](uint64_t w) { return (w & 1) ? (w | unused) : (w & ~unused); };
        word_simulation sim(circuit_, 1);
        for (uint32_t l = 0; l < circuit_.latch_count(); ++l) sim.latch_words(l)[0] = fill(start_words_[l]);
        const uint32_t nodes = circuit_.node_count();
        std::vector<uint64_t> key(nodes, 0);
        for (int t = 0; t <= last_; ++t) {
            for (uint32_t i = 0; i < circuit_.input_count(); ++i)
                sim.input_words(i)[0] = fill(input_words_[t][i]);
            sim.step();
            if (from_start_) {
                const uint64_t bad = sim.literal_word(circuit_.bad, 0);
                if (bad != 0) {
                    write_counterexample(__builtin_ctzll(bad), t);
                    return false;
                }
            }
            for (uint32_t n = 0; n < nodes; ++n) {
                const uint64_t mask = classes_.relation(n) ? ~uint64_t{0} : 0;
                key[n] = signature_step(key[n], sim.node_words(n)[0] ^ mask);
            }
        }
        patterns_ = 0;
        std::fill(start_words_.begin(), start_words_.end(), 0);
        for (auto& step : input_words_) std::fill(step.begin(), step.end(), 0);
        return classes_.split(key);
    }

    void write_counterexample(int b, int t)
    {
        found_counterexample_ = true;
        const uint64_t unused = patterns_ == 64 ? 0 : ~uint64_t{0} << patterns_;
        if ((uint64_t{1} << b) & unused) b = 0;
        counterexample_.start.clear();
        counterexample_.inputs.clear();
        for (uint32_t l = 0; l < circuit_.latch_count(); ++l)
            counterexample_.start.push_back((start_words_[l] >> b) & 1);
        for (int s = 0; s <= t; ++s) {
            std::vector<bool> inputs(circuit_.input_count());
            for (uint32_t i = 0; i < circuit_.input_count(); ++i) inputs[i] = (input_words_[s][i] >> b) & 1;
            counterexample_.inputs.push_back(inputs);
        }
    }

    const aig& circuit_;
    candidate_classes& classes_;
    int last_;
    bool from_start_;
    int conflicts_;
    CaDiCaL::Solver solver_;
    sat_gates gates_;
    circuit_trace& counterexample_;
    std::vector<uint32_t> representative_;
    std::vector<uint8_t> relation_;
    std::vector<std::vector<int>> own_;
    std::vector<uint64_t> start_words_;
    std::vector<std::vector<uint64_t>> input_words_;
    int patterns_ = 0;
    bool changed_ = false;
    bool found_counterexample_ = false;
};

bool bad_proved(const aig& circuit, const candidate_classes& classes)
{
    if (circuit.bad == aig::false_lit) return true;
    const uint32_t n = aig_node(circuit.bad);
    return classes.representative(n) == 0 && n != 0
           && classes.relation(n) == aig_negated(circuit.bad);
}

}  // namespace

correspondence_result prove_by_correspondence(const aig& circuit,
                                              const random_simulation& simulation,
                                              int deepest, int candidate_conflicts,
                                              const engine_report& report)
{
    correspondence_result outcome;
    engine_result& result = outcome.result;
    for (int k = 1; k <= deepest; ++k) {
        if (report) report(k);
        candidate_classes classes(circuit, simulation);
        for (int step = 0; step < k; ++step) {
            for (;;) {
                correspondence_round round(circuit, classes, step, true, candidate_conflicts,
                                           result.trace);
                const round_outcome r = round.run();
                if (r == round_outcome::counterexample) {
                    result.answer = engine_result::verdict::fails;
                    result.depth = int(result.trace.inputs.size());
                    return outcome;
                }
                if (r == round_outcome::fixpoint) break;
            }
        }
        for (;;) {
            correspondence_round round(circuit, classes, k, false, candidate_conflicts, result.trace);
            if (round.run() == round_outcome::fixpoint) break;
        }
        outcome.proved.resize(circuit.node_count());
        for (uint32_t n = 0; n < circuit.node_count(); ++n) outcome.proved[n] = classes.replacement(n);
        if (bad_proved(circuit, classes)) {
            result.answer = engine_result::verdict::holds;
            result.depth = k;
            return outcome;
        }
    }
    return outcome;
}
