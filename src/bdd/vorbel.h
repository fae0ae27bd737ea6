// vorbel: orvane's own reduced ordered binary decision diagrams with
// complemented edges.
//
// A vorbel_manager is one universe of Boolean functions: its variables
// (always appended at the end of the order), a single terminal node
// `one_node` standing for true, every decision node ever built, and a unique
// table that keeps every function canonical. Client code holds `bdd` handles,
// each a (link type, node) pair of one manager: link +1 is the function of
// the node, -1 its negation, 0 the empty handle. Within one manager two
// handles are equal exactly when their functions are equal, and negation is
// free. Nothing is reclaimed before the manager is destroyed.
//
// Variables have an id (creation number) and an index (position in the
// order). Nodes store ids; construction requests and order comparisons use
// indexes. Since variables are only appended the two coincide, but the
// interfaces keep them apart.
//
// Other folders see a node only as an opaque `bdd_node*` and walk diagrams
// through the manager's calls (top index, cofactors, constant test, node
// requests, inclusion); the node's fields and the manager's state live in
// vorbel_internal.h, for the engine's own files.
//
// The engine is split by concern:
//   vorbel_internal.h  node fields, the engine's access to the state
//   unique_table.cpp   handles, nodes, node requests, marks and numbering
//   walking.cpp        top index, constant test, descent, node requests,
//                      inclusion
//   unique_hash.cpp    the hash table behind the unique table
//   node_arena.cpp     chunked storage of the nodes
//   operation_cache.cpp the lossy cache of the recursive operators' results
//   support_sets.cpp   interned support arrays shared between nodes
//   variables.cpp      variable creation and lookup by name, id and index
//   operators.cpp      and/or recursions and the derived connectives
//   queries.cpp        supports, cubes, satisfying paths, literal arrays
//   restriction.cpp    quantification and restriction by cubes and conditions
//   covers.cpp         sums of products (methods 0 to 2), single implicants
//   covers_table.cpp   method 3: fixed covers of 26 functions of four variables
//   implicant_tree.cpp implicant trees, prime and essential implicants
//   printing.cpp       text forms of products and sums of products
//   transfer.cpp       manager copy and transfer of functions into a copy
//   dumps.cpp          indented decision-tree dumps for diagnostics
//
// Diagnostics go to standard error. Internal inconsistencies (null or
// foreign handles where the engine's own are required, a non-cube where a
// cube is, a broken order) are faults of the caller, checked by assertions;
// memory refused to the engine goes to the new-handler, else throws
// std::bad_alloc; a run asked to stop (run_interruption.h) throws
// run_interrupted where the node storage grows. The engine never ends the
// process.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "bdd/node_arena.h"
#include "bdd/operation_cache.h"
#include "bdd/support_sets.h"
#include "bdd/unique_hash.h"

class vorbel_manager;
class bdd_node;

// A value handle on a function of one manager. Copies share the function:
// a handle owns nothing (the manager owns every node until it is destroyed),
// so copying, assigning and destroying one are plain copies of its three
// fields, cheap enough for the walks that carry handles by value.
class bdd {
public:
  bdd() : manager_(nullptr), link_(0), node_(nullptr) {}
  bdd(vorbel_manager* manager, int link_type, bdd_node* node)
      : manager_(manager), link_(link_type), node_(node) {}

  vorbel_manager* manager_ref() const { return manager_; }
  int link_type() const { return link_; }
  bdd_node* node() const { return node_; }

private:
  vorbel_manager* manager_;
  int link_;
  bdd_node* node_;
};

static_assert(std::is_trivially_copyable<bdd>::value,
              "a handle is copied as a plain value");

inline bool operator==(const bdd& f, const bdd& g) {
  return f.manager_ref() == g.manager_ref() && f.link_type() == g.link_type() &&
         f.node() == g.node();
}
inline bool operator!=(const bdd& f, const bdd& g) { return !(f == g); }

// A key of a handle for hash tables: two handles of one manager have equal
// keys exactly when their functions are equal (the node's address with the
// complement in its lowest bit, which the node's alignment leaves 0).
inline std::uintptr_t bdd_edge_key(const bdd& f) {
  return reinterpret_cast<std::uintptr_t>(f.node()) |
         (f.link_type() == 1 ? 0 : 1);
}

// One-line debug print: manager address, link type, node address and the
// node's signature.
std::ostream& operator<<(std::ostream& os, const bdd& f);

// A number that no other manager of the process has had.
uint64_t bdd_next_manager_serial();

// The work every manager of the process has done so far: lookups of the
// operation caches (one per recursive step of a cached operator) and
// requests to the unique tables (one per node found or made). Counted, not
// timed: one sequence of operations gives one count on every machine.
uint64_t bdd_steps();
extern uint64_t bdd_unique_requests;
// A bound on bdd_steps() for every manager of the process (0: none): a
// request to a unique table once bdd_steps() has reached it throws
// bdd_step_cap_reached, before the table is touched, so that one long
// operation stops within the work its caller may spend, and every manager
// stays whole (the operation may be made again).
extern uint64_t bdd_step_cap;
struct bdd_step_cap_reached {};

// The nodes every manager of the process holds (each takes
// vorbel_manager_state::kNodeBytes), counted as they are made and as their
// manager goes: a measure of memory the same in every run.
extern int64_t bdd_nodes_held;
// The nodes every manager of the process has made so far (a node made is
// dearer than one found: its room is new memory, often a page the system
// must first clear).
extern uint64_t bdd_nodes_made;
// The bytes every manager of the process holds in its big blocks (its
// nodes' storage, unique table and operation cache; zeroed_blocks.h), each
// block at the size it takes: what the nodes cost with their tables,
// counted the same in every run.
extern int64_t bdd_block_bytes_held;

// The state of a manager. Only the engine's own files reach it (see
// vorbel_internal.h); to every other folder it is private, but for the
// number of variables.
struct vorbel_manager_state {
  static constexpr size_t kNodeBytes = 64;  // the size of a bdd_node

  int32_t var_count = 0;
  int32_t var_capacity = 16;
  int32_t next_node_id = 2;
  std::string* var_names = nullptr;
  bdd_node** var_node_by_id = nullptr;
  int32_t* index_of_id = nullptr;
  int32_t* id_of_index = nullptr;
  bdd_unique_table unique_table;
  // Looked up by name only, never walked: a hash table.
  std::unordered_map<std::string, int32_t> name_table;
  bdd_node* one_node = nullptr;

  // --- speed only: none of these changes a result
  bdd_node_arena nodes{kNodeBytes};  // owns every node of the manager
  bdd_operation_cache cache;
  uint64_t serial = bdd_next_manager_serial();  // never reused
  uint64_t restriction_calls = 0;  // numbers literal-array restrictions
  int64_t nodes_made = 0;          // its share of bdd_nodes_held
  std::vector<int> cube_literals;  // scratch array of cube restrictions
};

class vorbel_manager : private vorbel_manager_state {
public:
  vorbel_manager();
  // The copy of a manager's variables (names, ids, indexes); no function of
  // the source is copied, and node ids restart at 2.
  explicit vorbel_manager(vorbel_manager* source);
  ~vorbel_manager();
  vorbel_manager(const vorbel_manager&) = delete;
  vorbel_manager& operator=(const vorbel_manager&) = delete;

  // --- nodes and the unique table (unique_table.cpp)
  // A node in this manager's storage; its constructor enters it in the
  // unique table. The manager releases it with itself.
  bdd_node* Allocate_node(long id, long var_id, int else_link,
                          bdd_node* then_node, bdd_node* else_node);
  bdd Bdd_one();
  bdd Bdd_zero();
  // The node of: variable at `index` ? then_link*f(t) : else_link*f(e).
  // Multiplies `link` by then_link; the caller's handle is (link, node).
  bdd_node* Find_or_create_bdd_node(long index, int then_link, int else_link,
                                    bdd_node* then_node, bdd_node* else_node,
                                    int& link);
  void Map_integrate(bdd_node* node);
  void Bdd_clear_marks(bdd_node* node);
  void Bdd_global_clear_marks();
  long Bdd_incremental_id(bdd_node* node, long start);

  // --- variables (variables.cpp)
  // Room for `count` names in all: their table is then not rebuilt as
  // they come. Changes nothing else.
  void Expect_variables(long count);
  bdd New_var_last(const std::string& name);
  bdd_node* New_node_var_last(const std::string& name);
  bdd Bdd_var_by_id(long id);
  bdd Bdd_var_by_index(long index);
  bdd Bdd_var_by_name(const std::string& name);
  long Index_var_by_name(const std::string& name);
  bdd Bdd_if(const bdd& f);
  int Bdd_if_id(const bdd& f);
  int Bdd_if_index(const bdd& f);
  int Index_var_by_bdd(const bdd& f);
  std::string Name_var_by_bdd(const bdd& f);
  std::string Name_var_by_index(long index);
  bdd Bdd_then(const bdd& f);
  bdd Bdd_else(const bdd& f);
  int Bdd_is_var(const bdd& f);
  int Bdd_is_negvar(const bdd& f);

  // --- operators (operators.cpp)
  bdd Bdd_not(const bdd& f) const {
    return bdd(f.manager_ref(), -f.link_type(), f.node());
  }
  bdd Bdd_and(const bdd& f, const bdd& g);
  bdd Bdd_or(const bdd& f, const bdd& g);
  bdd Bdd_xor(const bdd& f, const bdd& g);
  bdd Bdd_xnor(const bdd& f, const bdd& g);
  bdd Bdd_eq(const bdd& f, const bdd& g);
  int Bdd_equiv(const bdd& f, const bdd& g);
  int Bdd_imply(const bdd& f, const bdd& g);
  int Bdds_excl(const bdd& f, const bdd& g);
  bdd Bdd_ite(const bdd& f, const bdd& g, const bdd& h);
  bdd Bdd_ite(int link, long index, const bdd& g, const bdd& h);
  bdd Bdd_compose(const bdd& f, const bdd& v, const bdd& g);
  bdd Bdd_compose_loc(const bdd& f, const bdd& v, const bdd& g);
  // The constant tests, inline: walks ask them at every step.
  int Bdd_is_tautology(const bdd& f) const { return f.node() == one_node; }
  int Bdd_is_tautology(const bdd& f, int value) const {
    return value == 0 ? Bdd_is_zero_tautologic(f) : Bdd_is_one_tautologic(f);
  }
  int Bdd_is_zero_tautologic(const bdd& f) const {
    return f.node() == one_node && f.link_type() == -1;
  }
  int Bdd_is_one_tautologic(const bdd& f) const {
    return f.node() == one_node && f.link_type() == 1;
  }
  // Node level: the result is (out, returned node).
  bdd_node* Bdd_and(int a, bdd_node* x, int b, bdd_node* y, int& out);
  bdd_node* Bdd_or(int a, bdd_node* x, int b, bdd_node* y, int& out);

  // --- queries (queries.cpp)
  int Bdd_node_depends_on(bdd_node* x, bdd_node* v);
  int Bdd_depends_on(const bdd& f, const bdd& g);
  std::set<long> set_of_id_depend_on(const bdd& f);
  std::set<long> set_of_index_depend_on(const bdd& f);
  // The same indexes in one ascending array; or into `indexes`, whose
  // room is kept.
  std::vector<long> indexes_depend_on(const bdd& f);
  void indexes_depend_on(const bdd& f, std::vector<long>& indexes);
  void Present_variables(const bdd& f, int* presence);
  int exists_common_variables(const bdd& f, const bdd& g);
  int Bdd_is_cube(const bdd& f);
  int Bdd_OneSat(bdd_node* node, int link, int* literals);
  bdd Bdd_satisfy(const bdd& f);
  void Bdd_node_to_literals(int link, bdd_node* node, int* literals);
  void Bdd_to_literals(const bdd& f, int* literals);
  bdd Literals_to_bdd(const int* literals);

  // --- quantification and restriction (restriction.cpp)
  bdd Bdd_exist(const bdd& f, const bdd& v);
  bdd Bdd_cube_reduce(const bdd& f, const bdd& cube);
  // The same cofactor without first asking whether f reads a variable of
  // the cube, which computes f's support: cheaper where f mostly does (an
  // equation restricted by the variables it read), dearer where f is large
  // and mostly does not.
  bdd Bdd_cube_cofactor(const bdd& f, const bdd& cube);
  bdd Bdd_reduce(const bdd& f, const bdd& condition);
  bdd_node* Bdd_cube_reduce(int a, bdd_node* x, const int* literals, int& out);
  bdd_node* Bdd_cube_reduce(int a, bdd_node* x, int b, bdd_node* cube,
                            int& out);
  bdd_node* Bdd_cube_cofactor(int a, bdd_node* x, int b, bdd_node* cube,
                              int& out);

  // --- covers and implicants (covers.cpp)
  void Bdd_sop(const bdd& f, std::list<bdd>& cover, int method);
  void Bdd_sop_0(const bdd& f, std::list<bdd>& cover);
  void Bdd_sop_1(const bdd& f, std::list<bdd>& cover);
  void Bdd_sop_2(const bdd& f, std::list<bdd>& cover);
  void Bdd_sop_2plus(const bdd& f, std::list<bdd>& cover);
  bdd Bdd_one_implicant(const bdd& f);
  void Bdd_prime_implicants(const bdd& f, std::list<bdd>& primes);
  void Bdd_essential_implicants(const bdd& f, std::list<bdd>& essentials,
                                std::list<bdd>& others);

  // --- printing (printing.cpp)
  std::string Print_product_to_String_pref_suff(
      const char* and_sep, const char* not_prefix, const char* not_suffix,
      const bdd& f, const char* prefix, const char* suffix);
  std::string Print_sop_to_String_pref_suff(const char* or_sep,
                                            const char* and_sep,
                                            const char* not_prefix,
                                            const char* not_suffix,
                                            const bdd& f, const char* prefix,
                                            const char* suffix, int method);
  void Print_sop(const char* or_sep, const char* and_sep,
                 const char* not_prefix, const char* not_suffix,
                 std::ostream& os, const bdd& f, int method);

  // --- dumps (dumps.cpp)
  std::ostream& Print_bdd_structure(std::ostream& os, const bdd& f);
  std::ostream& Print_bdd_structure_loc(std::ostream& os, int indent,
                                        bdd_node* node);
  void Chars(char c, int count, std::ostream& os);

  // --- walking a diagram (walking.cpp), for handles of this manager.
  // Bdd_then and Bdd_else above are the cofactors by the top variable with
  // the complement carried; a constant, 0 as well as 1, is its own cofactor.
  //
  // Whether f is one of the two constants.
  bool Bdd_is_constant(const bdd& f) const { return f.node() == one_node; }
  // The order index of f's top variable; -1 for a constant.
  long Bdd_top_index(const bdd& f) const;
  // In one call, what Bdd_top_index, Bdd_then and Bdd_else give: f's top
  // index (-1 for a constant), its cofactors by that variable set in
  // then_f and else_f.
  long Bdd_split(const bdd& f, bdd& then_f, bdd& else_f) const;
  // The function index ? then_f : else_f, where the variable at `index` is
  // above the top variables of both: then_f when the two are equal,
  // otherwise the one node of the function, its complement in the handle.
  bdd Bdd_make_node(long index, const bdd& then_f, const bdd& else_f);
  // f restricted by values of the first variables of the order: the
  // variable at index i < values.size() is true where values[i] is '1',
  // false otherwise. Follows one edge per level, building no node.
  bdd Bdd_descend(const bdd& f, const std::string& values);
  // Whether f implies g. Builds no node; answers are kept in the operation
  // cache.
  bool Bdd_implies(const bdd& f, const bdd& g);
  // The ids of the variables f reads, ascending; empty for a constant.
  const bdd_support& Bdd_support_ids(const bdd& f) const;
  // The order index of the variable with id `id`.
  long Index_of_id(long id) const { return index_of_id[id]; }
  // The serial number of f's node: 1 for the constants, decision nodes from
  // 2 up to below Next_node_id(), so that tables by node stay dense.
  long Node_id(const bdd& f) const;
  long Next_node_id() const { return next_node_id; }
  // Lets an operation that would take the manager past `nodes` nodes
  // (arena rooms, the terminal included; 0: no bound) stop by throwing
  // bdd_node_cap_reached, checked where the node storage grows: the
  // manager is then only fit to be destroyed.
  void Set_node_cap(long nodes) {
    this->nodes.set_cap(static_cast<size_t>(nodes));
  }
  // The number of decision nodes (variables included) of the manager.
  size_t Node_count() const { return unique_table.size(); }
  // The printed signature of f's node (see bdd_node_signature).
  int64_t Node_signature(const bdd& f) const;

  // The number of variables; clients read it, only the engine changes it.
  using vorbel_manager_state::var_count;

private:
  friend vorbel_manager_state& bdd_state(vorbel_manager& m);
  friend const vorbel_manager_state& bdd_state(const vorbel_manager& m);
};

// Carries a function of `source` into `destination`, a copy of it: variables
// correspond by index.
bdd_node* Bdd_isomorphe(vorbel_manager* destination, vorbel_manager* source,
                        bdd_node* node);
bdd Bdd_isomorphe(vorbel_manager* destination, vorbel_manager* source,
                  const bdd& f);

// Implicant tree of a function: at an inner vertex labelled by the positive
// literal of the top variable x, the trees of f|x, f|!x and f|x & f|!x.
class Tdd {
public:
  Tdd(vorbel_manager* manager, const bdd& f);
  ~Tdd();
  Tdd(const Tdd&) = delete;
  Tdd& operator=(const Tdd&) = delete;

  void Bdd_implicants_loc(const bdd& product, std::list<bdd>& implicants);
  void Bdd_prime_implicants(std::list<bdd>& primes);

  vorbel_manager* manager;
  bdd label;
  Tdd* then_tree;
  Tdd* else_tree;
  Tdd* consensus_tree;
};
