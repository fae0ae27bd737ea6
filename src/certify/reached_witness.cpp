// The model copied whole, then the reached set's diagram turned into
// multiplexers, shared node by node.
#include "certify/reached_witness.h"

#include <cstdint>
#include <unordered_map>

namespace {

class diagram_gates {
public:
  diagram_gates(aig& witness, int registers, vorbel_manager& manager)
      : witness_(witness), registers_(registers), manager_(manager) {}

  // The literal of f; false when f reads a variable that is no register.
  bool literal(const bdd& f, aig_lit& result) {
    if (f.link_type() > 0) return node_literal(f, result);
    if (!node_literal(manager_.Bdd_not(f), result)) return false;
    result = aig_not(result);
    return true;
  }

private:
  // The function of a node (a handle of link +1).
  bool node_literal(const bdd& node, aig_lit& result) {
    if (manager_.Bdd_is_constant(node)) {
      result = aig::true_lit;
      return true;
    }
    const std::uintptr_t key = bdd_edge_key(node);
    const auto found = memo_.find(key);
    if (found != memo_.end()) {
      result = found->second;
      return true;
    }
    bdd then_f, else_f;
    const long index = manager_.Bdd_split(node, then_f, else_f);
    if (index < 0 || index >= registers_) return false;
    aig_lit then_lit = 0, else_lit = 0;
    if (!literal(then_f, then_lit) || !literal(else_f, else_lit)) return false;
    const aig_lit latch =
        aig_literal(witness_.latch_node(static_cast<uint32_t>(index)), false);
    result = witness_.mux(latch, then_lit, else_lit);
    memo_.emplace(key, result);
    return true;
  }

  aig& witness_;
  long registers_;
  vorbel_manager& manager_;
  std::unordered_map<std::uintptr_t, aig_lit> memo_;  // by bdd_edge_key
};

}  // namespace

std::optional<aig> reached_witness(const aig& model, int registers,
                                   vorbel_manager& manager,
                                   const bdd& reached) {
  if (reached.node() == nullptr ||
      model.latch_count() != static_cast<uint32_t>(registers))
    return std::nullopt;
  aig witness = model;
  aig_lit inside = aig::false_lit;
  if (!diagram_gates(witness, registers, manager).literal(reached, inside))
    return std::nullopt;
  witness.bad = witness.or_of(model.bad, aig_not(inside));
  return witness;
}
