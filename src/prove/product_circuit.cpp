// The product's circuit: signals ordered so that each equation is built
// after what it reads, then each diagram turned into multiplexers.
#include "prove/product_circuit.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

class circuit_builder {
public:
  circuit_builder(b_automaton& automaton, product_circuit& result)
      : automaton_(automaton),
        manager_(*automaton.manager_associe()),
        result_(result),
        table_(automaton.wood->Exp_table()),
        variables_(automaton.wood->Nb_bdd_vars()),
        literal_(variables_, unset) {}

  void build(int output_position) {
    const signal_layout layout = automaton_.layout();
    const int S = layout.states;
    aig& circuit = result_.circuit;
    result_.registers = S;

    bdd start = automaton_.bdd_etat_init();
    const std::vector<latch_start> starts = start_values(start, S);
    for (int k = 0; k < S; ++k)
      literal_[layout.state(k)] = circuit.add_latch(starts[k]);
    for (int j = 0; j < layout.inputs; ++j) {
      literal_[layout.input(j)] = circuit.add_input();
      result_.input_variables.push_back(layout.input(j));
    }
    for (int k = 0; k < S; ++k) circuit.set_next(k, signal(layout.next(k)));
    const aig_lit watched = signal(layout.output(output_position));
    circuit.bad = aig_not(watched);
    constrain_start(start);
  }

private:
  static constexpr aig_lit unset = ~aig_lit{0};

  // Each register's start: the value every initial state gives it, or
  // free. An initial state that is one cube (every register given or
  // left open, the usual case) is read in one walk; another is asked
  // register by register.
  std::vector<latch_start> start_values(const bdd& start, int registers) {
    std::vector<latch_start> starts(registers, latch_start::free);
    const bdd zero = manager_.Bdd_zero();
    bool cube = true;
    for (bdd f = start; cube && !manager_.Bdd_is_constant(f);) {
      const long index = manager_.Bdd_top_index(f);
      const bdd then_f = manager_.Bdd_then(f), else_f = manager_.Bdd_else(f);
      const bool is_register = index < registers;
      if (is_register && else_f == zero) {
        starts[index] = latch_start::one;
        f = then_f;
      } else if (is_register && then_f == zero) {
        starts[index] = latch_start::zero;
        f = else_f;
      } else {
        cube = false;
      }
    }
    if (cube && start != zero) return starts;
    for (int k = 0; k < registers; ++k) {
      const bdd x = manager_.Bdd_var_by_index(k);
      starts[k] = latch_start::free;
      if (manager_.Bdd_imply(start, x))
        starts[k] = latch_start::one;
      else if (manager_.Bdd_imply(start, manager_.Bdd_not(x)))
        starts[k] = latch_start::zero;
    }
    return starts;
  }

  bool is_defined(long v) const {
    return table_[v] != nullptr && table_[v]->bdd_exp.node() != nullptr;
  }

  // The literal of variable v, building first, without recursion, every
  // signal its equation reads.
  aig_lit signal(long v) {
    if (literal_[v] != unset) return literal_[v];
    std::vector<std::pair<long, bool>> stack{{v, false}};
    while (!stack.empty()) {
      auto [u, expanded] = stack.back();
      stack.pop_back();
      if (literal_[u] != unset) continue;
      if (!is_defined(u)) {
        literal_[u] = result_.circuit.add_input();
        result_.input_variables.push_back(u);
        continue;
      }
      if (expanded) {
        literal_[u] = diagram(table_[u]->bdd_exp);
        continue;
      }
      stack.push_back({u, true});
      for (long w : manager_.indexes_depend_on(table_[u]->bdd_exp))
        if (literal_[w] == unset) stack.push_back({w, false});
    }
    return literal_[v];
  }

  aig_lit diagram(const bdd& f) {
    if (f.link_type() > 0) return node_literal(f);
    return aig_not(node_literal(manager_.Bdd_not(f)));
  }

  // The function of a node of the diagram (a handle of link +1), every
  // variable it tests already built.
  aig_lit node_literal(const bdd& node) {
    if (manager_.Bdd_is_constant(node)) return aig::true_lit;
    const std::uintptr_t key = bdd_edge_key(node);
    auto found = memo_.find(key);
    if (found != memo_.end()) return found->second;
    const long index = manager_.Bdd_top_index(node);
    aig_lit then_lit = diagram(manager_.Bdd_then(node));
    aig_lit else_lit = diagram(manager_.Bdd_else(node));
    aig_lit lit = result_.circuit.mux(literal_[index], then_lit, else_lit);
    memo_.emplace(key, lit);
    return lit;
  }

  // When the initial state relates registers, bad counts only on runs
  // whose first state satisfies it: `started` is 0 in the first step
  // only, `held` keeps what the first state said.
  void constrain_start(const bdd& start) {
    const int S = automaton_.state_var_count;
    bdd fixed = manager_.Bdd_one();
    // Last register first: each literal goes on top of the chain.
    for (int k = S - 1; k >= 0; --k) {
      latch_start how = result_.circuit.start(k);
      if (how == latch_start::free) continue;
      bdd x = manager_.Bdd_var_by_index(k);
      fixed = manager_.Bdd_and(
          fixed, how == latch_start::one ? x : manager_.Bdd_not(x));
    }
    if (fixed == start) return;
    aig& circuit = result_.circuit;
    aig_lit first_holds = diagram(start);
    aig_lit started = circuit.add_latch(latch_start::zero);
    aig_lit held = circuit.add_latch(latch_start::zero);
    aig_lit holds = circuit.mux(started, held, first_holds);
    circuit.set_next(circuit.slot(aig_node(started)), aig::true_lit);
    circuit.set_next(circuit.slot(aig_node(held)), holds);
    circuit.bad = circuit.and_of(circuit.bad, holds);
  }

  b_automaton& automaton_;
  vorbel_manager& manager_;
  product_circuit& result_;
  Bddexpression** table_;
  long variables_;
  std::vector<aig_lit> literal_;
  std::unordered_map<std::uintptr_t, aig_lit> memo_;  // by bdd_edge_key
};

}  // namespace

product_circuit build_product_circuit(b_automaton& automaton,
                                      int output_position) {
  product_circuit result;
  circuit_builder(automaton, result).build(output_position);
  return result;
}
