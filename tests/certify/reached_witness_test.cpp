// The exploration's own witness: every search hands out the same reached
// set, its witness circuit is accepted by the certificate checker's
// library, and a set with one node of its diagram flipped is refused. On
// the shipped examples, small published circuits and random small
// circuits, each against itself or an equivalent copy.
#include "certify/reached_witness.h"
#include "blif_reading.h"
#include "certify/aiger_writer.h"
#include "certify/product_model.h"
#include "certify/witness_circuit.h"
#include "check/certificate.h"
#include "explore/exploration.h"
#include "product_reading.h"
#include "random_circuit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct equivalent_pair {
  std::string name;
  std::string first, second;  // BLIF texts
};

std::vector<equivalent_pair> equivalent_pairs() {
  const std::string examples = std::string(ORVANE_SOURCE_DIR) + "/examples/";
  const std::string binary = file_text(examples + "controller_binary.blif");
  const std::string onehot = file_text(examples + "controller_onehot.blif");
  std::vector<equivalent_pair> pairs = {
      {"binary_and_onehot_controllers", binary, onehot},
      {"onehot_and_binary_controllers", onehot, binary},
  };
  const std::string iscas = benchmark_folder("iscas89");
  const std::string mcnc = benchmark_folder("mcnc");
  for (const auto& [folder, name] :
       std::vector<std::pair<std::string, std::string>>{{iscas, "s27"},
                                                        {iscas, "s208.1"},
                                                        {mcnc, "bbara"},
                                                        {mcnc, "dk14"}}) {
    if (folder.empty()) continue;
    const std::string text = file_text(folder + "/" + name + ".blif");
    if (!text.empty()) pairs.push_back({name, text, text});
  }
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const std::string text = random_circuit(seed);
    pairs.push_back({"random " + std::to_string(seed), text, text});
  }
  return pairs;
}

class no_violation_expected : public exploration_listener {
public:
  void violation(const shared_path& /*path*/) override {
    ADD_FAILURE() << "a pair of equivalent circuits differs";
  }
};

// The set the exploration hands out with `kind`; a null handle when it
// hands out none.
bdd reached_by(b_automaton& product, search_kind kind) {
  explore_parameters parameters;
  parameters.forced_search = kind;
  parameters.work_limit = 0;
  bdd reached;
  parameters.reached_receiver = [&reached](const bdd& states) {
    reached = states;
  };
  no_violation_expected listener;
  testing::internal::CaptureStderr();
  explore_states(product, product.nom_output(0), parameters, listener);
  testing::internal::GetCapturedStderr();
  return reached;
}

std::string aiger_bytes(const aig& circuit, const aiger_symbols& symbols) {
  std::ostringstream out;
  write_binary_aiger(out, circuit, symbols);
  return out.str();
}

// The checker's verdict lines on the witness of `reached`.
std::string checked(b_automaton& product, const bdd& reached) {
  const product_model model = build_product_model(product, 0);
  const std::optional<aig> witness =
      reached_witness(model.built.circuit, model.built.registers,
                      *product.manager_associe(), reached);
  if (!witness) return "no witness";
  std::ostringstream verdict;
  orvane_check::check_certificate(
      aiger_bytes(model.built.circuit, model.symbols), "model.aig",
      aiger_bytes(*witness, witness_symbols(model.built.circuit)),
      "witness.aig", verdict);
  return verdict.str();
}

// The nodes of f's diagram (each as a handle of link +1).
std::vector<bdd> nodes_of(vorbel_manager& manager, const bdd& f) {
  std::vector<bdd> nodes, stack{f};
  std::unordered_map<std::uintptr_t, bool> seen;
  while (!stack.empty()) {
    bdd g = stack.back();
    stack.pop_back();
    if (manager.Bdd_is_constant(g)) continue;
    if (g.link_type() < 0) g = manager.Bdd_not(g);
    if (!seen.emplace(bdd_edge_key(g), true).second) continue;
    nodes.push_back(g);
    stack.push_back(manager.Bdd_then(g));
    stack.push_back(manager.Bdd_else(g));
  }
  return nodes;
}

// f with the branches of node `flipped` swapped, wherever it is reached.
bdd with_node_flipped(vorbel_manager& manager, const bdd& f,
                      const bdd& flipped) {
  if (manager.Bdd_is_constant(f)) return f;
  if (f.link_type() < 0)
    return manager.Bdd_not(
        with_node_flipped(manager, manager.Bdd_not(f), flipped));
  bdd then_f, else_f;
  const long index = manager.Bdd_split(f, then_f, else_f);
  then_f = with_node_flipped(manager, then_f, flipped);
  else_f = with_node_flipped(manager, else_f, flipped);
  if (f == flipped) std::swap(then_f, else_f);
  return manager.Bdd_make_node(index, then_f, else_f);
}

const search_kind every_search[] = {
    search_kind::reference, search_kind::filtered, search_kind::case_count,
    search_kind::composed_count};

TEST(reached_witness, every_search_hands_out_one_set_whose_witness_checks) {
  for (const equivalent_pair& pair : equivalent_pairs()) {
    SCOPED_TRACE(pair.name);
    const std::unique_ptr<b_automaton> product =
        product_of_texts(pair.first, pair.second);
    ASSERT_NE(product, nullptr);
    const bdd expected = reached_by(*product, search_kind::reference);
    ASSERT_NE(expected.node(), nullptr);
    for (const search_kind kind : every_search) {
      SCOPED_TRACE(search_name(kind));
      EXPECT_EQ(reached_by(*product, kind), expected);
    }
    EXPECT_EQ(checked(*product, expected), "certificate valid\n");
  }
}

// Every reachable state lies in any set a witness may state, and a node's
// branches swapped take some reachable state out of the set.
TEST(reached_witness, a_set_with_one_node_flipped_is_refused) {
  for (const equivalent_pair& pair : equivalent_pairs()) {
    SCOPED_TRACE(pair.name);
    const std::unique_ptr<b_automaton> product =
        product_of_texts(pair.first, pair.second);
    ASSERT_NE(product, nullptr);
    vorbel_manager& manager = *product->manager_associe();
    const bdd reached = reached_by(*product, search_kind::reference);
    const std::vector<bdd> nodes = nodes_of(manager, reached);
    ASSERT_FALSE(nodes.empty());
    // Each flip is a check of its own: the larger diagrams (s208.1's, of
    // some 760 nodes) are left to the test above.
    if (nodes.size() > 64) continue;
    for (const bdd& node : nodes) {
      const std::string verdict =
          checked(*product, with_node_flipped(manager, reached, node));
      EXPECT_EQ(verdict.rfind("certificate invalid: ", 0), 0u) << verdict;
    }
  }
}

TEST(reached_witness, a_set_that_leaves_out_a_reached_state_is_refused) {
  const equivalent_pair pair = equivalent_pairs()[0];
  const std::unique_ptr<b_automaton> product =
      product_of_texts(pair.first, pair.second);
  ASSERT_NE(product, nullptr);
  vorbel_manager& manager = *product->manager_associe();
  const bdd start = product->bdd_etat_init();
  const bdd reached = reached_by(*product, search_kind::reference);
  // Without its start states the set is not even where runs begin.
  EXPECT_EQ(checked(*product, manager.Bdd_and(reached, manager.Bdd_not(start)))
                .rfind("certificate invalid: the Base check fails\n", 0),
            0u);
  // Only the start states: the first step leaves them.
  EXPECT_EQ(checked(*product, start),
            "certificate invalid: the Step check fails\n");
}

}  // namespace
