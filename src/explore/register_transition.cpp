// Next-state functions composed over registers and free variables, walked
// down by a state, and the range of what is left.
#include "explore/register_transition.h"

#include "explore/composable_equations.h"
#include "run/run_interruption.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

struct too_large {};
struct out_of_work {};

// Bounds the diagram steps of every operation, while it lives, to `steps`
// more (0: no bound), so that one operation of many steps (composing a
// large circuit's next-state functions: 1.1 million steps in one
// if-then-else on s15850.1) stops where the work allowed ends rather than
// after it; the steps counted beside the diagrams only make the work
// reach its end sooner.
class step_cap {
public:
  explicit step_cap(long steps) {
    if (steps > 0) bdd_step_cap = bdd_steps() + static_cast<uint64_t>(steps);
  }
  ~step_cap() { bdd_step_cap = 0; }
  step_cap(const step_cap&) = delete;
  step_cap& operator=(const step_cap&) = delete;
};

}  // namespace

// Two ways to the functions of the inputs under a state. When the composed
// functions of the registers and the inputs stay small, they are built once,
// the registers at the top of the order, and a state walks down to what is
// left. Otherwise each state composes the equations anew, its registers
// already constants, in a manager of the inputs alone.
struct register_transition::parts {
  parts(b_automaton& automaton, equation_table table, long watched_index,
        long most_nodes, long once_fraction)
      : source(*automaton.manager_associe()),
        equations(std::move(table)),
        layout(automaton.layout()),
        registers(layout.states),
        watched(watched_index),
        node_limit(most_nodes),
        compose_once_fraction(once_fraction) {
    for (long k = 0; k < registers; ++k)
      initial += automaton.initial_values[k] == 1 ? '1' : '0';
    order = depth_first_order(source, equations, layout, watched);
    range_level.assign(static_cast<std::size_t>(registers), 0);
    for (std::size_t level = 0; level < order.registers.size(); ++level)
      range_level[order.registers[level]] = static_cast<int>(level);
    packed_state.assign(static_cast<std::size_t>((registers + 63) / 64), 0);
    variable_value.resize(static_cast<std::size_t>(source.var_count));
    variable_stamp.assign(static_cast<std::size_t>(source.var_count), 0);
  }

  // The functions composed once, or the composition at each state chosen
  // when they grow too large: done before the first state is expanded,
  // within that state's budget, so that a share that ends first ends the
  // composition too, and the prover may decide without it (s1196 against
  // its resynthesised copy and two mutants composes for 0.7 million steps:
  // their runs went from 51 to 65 ms of processor time to 35 to 46 ms).
  // Stopped so, it goes on where it stopped when the next share begins:
  // what it built stays in `inputs`, memoised under the same stamp. The
  // share's end is looked at after each node is composed. Throws
  // out_of_work when the budget is passed.
  void compose() {
    if (composed) return;
    try {
      compose_once();
    } catch (const too_large&) {
      compose_at_each_state();
    } catch (const bdd_node_cap_reached&) {
      compose_at_each_state();
    }
    // Only the composition at each state reads the cones: they are made
    // when it is taken.
    if (register_levels == 0)
      register_cone = register_cones(equations, registers);
    composed = true;
  }

  // Declared first, destroyed last: every handle below lives in them.
  std::unique_ptr<vorbel_manager>
      inputs;  // the free variables, after the registers if composed once
  std::unique_ptr<vorbel_manager>
      ranges;  // one variable per register, at its range_level

  vorbel_manager& source;
  equation_table equations;
  signal_layout layout;
  long registers;
  long watched;
  long node_limit;  // of each manager, checked before each state
  long compose_once_fraction;
  std::string initial;
  variable_order order;
  std::vector<int> range_level;  // by register, in the depth-first order
  std::vector<long>
      input_index;  // level in `inputs` by source index, -1 if none

  // Whether compose() has ended, and whether compose_once() has begun.
  bool composed = false;
  bool composing_once = false;
  // Composed once: the levels of the registers at the top of `inputs`.
  long register_levels = 0;
  std::vector<long> register_at_level;
  std::vector<bdd> composed_next;
  bdd composed_watched;

  // What the equations are under the state being composed, in `inputs`;
  // an entry holds only when its stamp is the state's.
  unsigned stamp = 0;
  std::vector<bdd> variable_value;
  std::vector<unsigned> variable_stamp;
  std::vector<bdd> node_value;  // by source node id (Node_id)
  std::vector<unsigned> node_stamp;
  // Composed anew at each state: the equations under the values of their
  // registers, and the state packed as those bits are.
  register_cones register_cone;
  std::unordered_map<std::string, bdd> cone_memo;
  std::string cone_key;  // scratch of step_variable
  static constexpr long kStepsPerConeLookup = 7;
  std::vector<uint64_t> packed_state;

  std::unordered_map<std::string, bdd>
      range_memo;         // vectors of `inputs`, sets in `ranges`
  std::string range_key;  // scratch of range()

  // Scratch of expand(): the functions of the registers, their groups
  // (registers whose functions share variables) and each group's set of
  // values.
  std::vector<bdd> functions;
  std::vector<bdd> values;
  std::vector<int> group_of;
  std::vector<int> owner_of_id;
  std::vector<std::vector<int>> groups;
  std::vector<bdd> sets;
  // The sets of next states visited, in `ranges`: the values of the
  // registers that have a constant next value, then each group's set.
  std::unordered_set<std::string> sets_visited;
  // Bytes the memos above hold, keys and entries (an estimate the same in
  // every run): past node_limit * kMemoBytesPerNode they are emptied with
  // their managers, as the nodes are. Without it they grow with every
  // state: 1.2 GB on a 20-bit counter.
  long memo_bytes = 0;
  static constexpr long kEntryBytes = 64;
  static constexpr long kMemoBytesPerNode = 32;

  // The budget of the state being expanded, and its work when the state's
  // expansion began.
  work_budget* budget = nullptr;
  long first_work = 0;
  // Indexes met reading the equations (equation_table::work) already
  // counted in steps, and how many make a step: the check, the order and
  // the cones of s38584.1 against itself meet 430,000 in 0.02 s of
  // processor time.
  long equation_work_counted = 0;
  static constexpr long kEquationIndexesPerStep = 1;

  // One state visited: throws out_of_work once the budget is exhausted.
  void spend_on_visit() {
    throw_if_interrupted();
    if (!budget->spend(1)) throw out_of_work{};
  }

  // A cofactor step of a vector of `width` functions, which costs `width`
  // steps beside the diagram steps of its sets: throws out_of_work once the
  // state has taken more than one state may (the budget's
  // state_allowance), or once the memory counted passed its bound (a
  // state's sets can hold more nodes than the bound before any next state
  // is visited: s5378 against its retimed copy).
  void count_set_step(std::size_t width) {
    throw_if_interrupted();
    budget->count(static_cast<long>(width));
    check_state_work();
  }

  // Throws out_of_work once the state being expanded has taken more than
  // one state may, or the share is spent (its first visit would end it
  // anyway), or the memory counted passed its bound.
  void check_state_work() {
    count_nodes_made();
    const long allowance = budget->state_allowance();
    if (allowance != 0 && budget->done() - first_work > allowance)
      throw out_of_work{};
    if (budget->exhausted()) throw out_of_work{};
  }

  // The nodes made since the last count, each kStepsPerNodeMade steps
  // beside the request that made it: the composition under each state and
  // the sets of next states make a node for nearly every step in managers
  // rebuilt as they fill, whose memory the system clears page by page
  // (s15850.1 and s38584.1 against themselves make 700,000 to 850,000
  // nodes in 2.6 to 4 million steps, s38417 and s13207.1 50,000; a step of
  // the first took 0.08 to 0.19 microseconds, against 0.05 for the others).
  static constexpr long kStepsPerNodeMade = 2;
  uint64_t nodes_counted = 0;
  void count_nodes_made() {
    budget->count(static_cast<long>(bdd_nodes_made - nodes_counted) *
                  kStepsPerNodeMade);
    nodes_counted = bdd_nodes_made;
  }

  void compose_at_each_state() {
    frames.clear();
    composed_next.clear();
    composed_watched = bdd();
    register_levels = 0;
    fresh_inputs();
  }

  void compose_once() {
    if (!composing_once) {
      composing_once = true;
      register_at_level = order.registers;
      register_levels = registers;
      new_inputs();
      ++stamp;
    }
    // An operation that takes the manager past the nodes allowed is
    // stopped where it passes them, rather than checked once it returns:
    // one such operation took 0.59 million of s641's 0.75 million steps of
    // composition (against its resynthesised copy: 47 ms of processor time
    // before, 31 ms after; s713's copy 53 and 32 ms, s5378's retimed copy
    // 362 and 245 ms).
    inputs->Set_node_cap(node_limit / compose_once_fraction);
    for (long k = static_cast<long>(composed_next.size()); k < registers; ++k)
      composed_next.push_back(variable(layout.next(k), nullptr));
    composed_watched = variable(watched, nullptr);
    inputs->Set_node_cap(0);
    fresh_ranges();
  }

  // A manager of the free variables, after the registers when composed
  // once; every function of the last one forgotten.
  void new_inputs() {
    memo_bytes = 0;
    range_memo.clear();
    sets_visited.clear();
    cone_memo.clear();
    functions.clear();
    std::fill(variable_value.begin(), variable_value.end(), bdd());
    std::fill(node_value.begin(), node_value.end(), bdd());
    inputs = std::make_unique<vorbel_manager>();
    input_index.assign(static_cast<std::size_t>(source.var_count), -1);
    const auto add = [this](long index) {
      input_index[index] = inputs->var_count;
      inputs->New_var_last(source.Name_var_by_index(index));
    };
    for (long level = 0; level < register_levels; ++level)
      add(register_at_level[level]);
    for (const long index : order.free) add(index);
    owner_of_id.assign(static_cast<std::size_t>(inputs->var_count), -1);
  }

  void fresh_inputs() {
    new_inputs();
    fresh_ranges();
  }

  void fresh_ranges() {
    if (register_levels > 0) memo_bytes = 0;  // no cone_memo then
    range_memo.clear();
    sets_visited.clear();
    sets.clear();
    ranges = std::make_unique<vorbel_manager>();
    for (const long k : order.registers)
      ranges->New_var_last(source.Name_var_by_index(k));
  }

  // The values of the state being expanded by level of `inputs`, when
  // composed once.
  std::string level_values;

  void set_level_values(const std::string& state) {
    level_values.resize(static_cast<std::size_t>(register_levels));
    for (long level = 0; level < register_levels; ++level)
      level_values[level] =
          state[static_cast<std::size_t>(register_at_level[level])];
  }

  // The function of the inputs that the next-state function of register k
  // (the watched output when k is `registers`) is in `state`: composed
  // once, down the registers at the top of the order.
  bdd next_function(long k, const std::string& state) {
    if (register_levels > 0)
      return inputs->Bdd_descend(
          k < registers ? composed_next[k] : composed_watched, level_values);
    functions.push_back(
        variable(k < registers ? layout.next(k) : watched, &state));
    return functions.back();
  }

  // The function that variable `index` is in `state`, or over the
  // registers too without a state. An equation reads others down chains as
  // deep as the circuit's logic: the walk keeps its own stack.
  bdd variable(long index, const std::string* state) {
    bdd value;
    if (start_variable(index, state, value)) return value;
    while (!frames.empty()) {
      const std::size_t top = frames.size() - 1;
      if (frames[top].node.node() == nullptr)
        step_variable(top, state, value);
      else
        step_node(top, state, value);
    }
    return value;
  }

  // One pending value of the walk: an equation's (node empty) or a source
  // node's (its handle of link +1), and how far it has gone.
  struct frame {
    long index;
    bdd node;
    int stage;
    bool high;  // a node whose top variable is a constant: which side
    bdd top;
    bdd then_part;
    std::string key;  // an equation's key under its registers' values
  };
  std::vector<frame> frames;

  // True with `value` set when the variable's function is known at once;
  // otherwise a frame is pushed to compute it.
  bool start_variable(long index, const std::string* state, bdd& value) {
    if (index < registers && state != nullptr) {
      value = (*state)[static_cast<std::size_t>(index)] == '1'
                  ? inputs->Bdd_one()
                  : inputs->Bdd_zero();
      return true;
    }
    if (!equations.defined(index)) {
      value = inputs->Bdd_var_by_index(input_index[index]);
      return true;
    }
    if (variable_stamp[index] == stamp) {
      value = variable_value[index];
      return true;
    }
    frames.push_back({index, bdd(), 0, false, bdd(), bdd(), std::string()});
    return false;
  }

  // The function of a source node (a handle of link +1).
  bool start_node(const bdd& node, bdd& value) {
    if (source.Bdd_is_constant(node)) {
      value = inputs->Bdd_one();
      return true;
    }
    const std::size_t id = static_cast<std::size_t>(source.Node_id(node));
    if (id >= node_value.size()) {
      node_value.resize(id + 1);
      node_stamp.resize(id + 1, 0);
    }
    if (node_stamp[id] == stamp) {
      value = node_value[id];
      return true;
    }
    frames.push_back({0, node, 0, false, bdd(), bdd(), std::string()});
    return false;
  }

  // An equation under a state is the same under every state that gives its
  // registers (those it reads, directly or through other equations) the
  // same values: it is kept under those values.
  void step_variable(std::size_t f, const std::string* state, bdd& value) {
    const long index = frames[f].index;
    const bdd& member = equations.member(index);
    if (frames[f].stage == 0) {
      frames[f].stage = 1;
      if (state != nullptr) {
        // Built in a scratch string, whose storage serves every lookup, and
        // copied into the frame only when the memo misses it: the index,
        // then the state's values in each word of the cone.
        const std::size_t first = register_cone.first(index);
        const std::size_t last = register_cone.last(index);
        std::string& key = cone_key;
        key.assign(sizeof(long) + (last - first) * sizeof(uint64_t), '\0');
        std::memcpy(&key[0], &index, sizeof(long));
        for (std::size_t w = first; w < last; ++w) {
          const register_cones::word& cone = register_cone.words()[w];
          const uint64_t values = packed_state[cone.position] & cone.bits;
          std::memcpy(&key[sizeof(long) + (w - first) * sizeof(uint64_t)],
                      &values, sizeof(uint64_t));
        }
        // A lookup in a memo of keys of many bytes costs about as much as
        // seven diagram steps (20- to 64-bit counters against their
        // resynthesised copies).
        if (budget != nullptr) budget->count(kStepsPerConeLookup);
        const auto known = cone_memo.find(key);
        if (known != cone_memo.end()) {
          finish_variable(f, known->second, value);
          return;
        }
        frames[f].key = key;
      }
      if (!start_node(plain(member), value)) return;
    }
    const bdd result = member.link_type() == 1 ? value : inputs->Bdd_not(value);
    if (state != nullptr) {
      // Counted as a key of every word of registers, as when the limits
      // were set, so that the memos are emptied at the same states.
      memo_bytes += static_cast<long>(sizeof(long) +
                                      packed_state.size() * sizeof(uint64_t)) +
                    kEntryBytes;
      cone_memo.emplace(std::move(frames[f].key), result);
    }
    finish_variable(f, result, value);
  }

  void finish_variable(std::size_t f, const bdd& result, bdd& value) {
    const long index = frames[f].index;
    variable_value[index] = result;
    variable_stamp[index] = stamp;
    value = result;
    frames.pop_back();
  }

  // A source node's function: its top variable's first, then its two
  // sides (only one when the top variable is a constant).
  bdd plain(const bdd& f) const {
    return f.link_type() == 1 ? f : source.Bdd_not(f);
  }

  void step_node(std::size_t f, const std::string* state, bdd& value) {
    const bdd node = frames[f].node;
    const bdd then_node = source.Bdd_then(node);  // then edges are plain
    const bdd else_side = source.Bdd_else(node);
    const bool else_complemented = else_side.link_type() != 1;
    switch (frames[f].stage) {
      case 0:
        frames[f].stage = 1;
        if (!start_variable(source.Bdd_top_index(node), state, value)) return;
        [[fallthrough]];
      case 1:
        frames[f].top = value;
        if (inputs->Bdd_is_tautology(value)) {
          frames[f].high = value.link_type() == 1;
          frames[f].stage = 2;
          if (!start_node(frames[f].high ? then_node : plain(else_side), value))
            return;
        } else {
          frames[f].stage = 3;
          if (!start_node(then_node, value)) return;
          frames[f].then_part = value;
          frames[f].stage = 4;
          if (!start_node(plain(else_side), value)) return;
          break;
        }
        break;
      case 3:
        frames[f].then_part = value;
        frames[f].stage = 4;
        if (!start_node(plain(else_side), value)) return;
        break;
      default: break;
    }
    bdd result;
    if (frames[f].stage == 2) {
      result = value;
      if (!frames[f].high && else_complemented)
        result = inputs->Bdd_not(result);
    } else {
      bdd else_part = value;
      if (else_complemented) else_part = inputs->Bdd_not(else_part);
      result = inputs->Bdd_ite(frames[f].top, frames[f].then_part, else_part);
      if (state == nullptr &&
          inputs->Next_node_id() > node_limit / compose_once_fraction) {
        frames.clear();
        throw too_large();
      }
    }
    const std::size_t id = static_cast<std::size_t>(source.Node_id(node));
    node_value[id] = result;
    node_stamp[id] = stamp;
    value = result;
    frames.pop_back();
    if (state == nullptr && budget != nullptr && budget->exhausted()) {
      frames.clear();
      throw out_of_work{};
    }
    // Composed under a state, the equations of a large circuit take far
    // more than the first share of a large pair (s15850.1 against itself:
    // 1.4 million steps where the share is 250,000): the state's allowance
    // is looked at after each node, as in the walk to its next states.
    if (state != nullptr && budget != nullptr) {
      throw_if_interrupted();
      check_state_work();  // expand() clears the frames when it throws
    }
  }

  void pack_state(const std::string& state) {
    std::fill(packed_state.begin(), packed_state.end(), 0);
    for (long k = 0; k < registers; ++k)
      if (state[static_cast<std::size_t>(k)] == '1')
        packed_state[k / 64] |= uint64_t(1) << (k % 64);
  }

  long top_level(const bdd& h) const { return inputs->Bdd_top_index(h); }

  // The single assignment of constants `at` to registers `regs`, built
  // node by node from the last register up.
  bdd cube(const std::vector<int>& regs, const std::vector<bdd>& at) const {
    vorbel_manager& r = *ranges;
    bdd result = r.Bdd_one();
    for (std::size_t p = regs.size(); p-- > 0;) {
      const long level = range_level[regs[p]];
      result = at[p].link_type() == 1
                   ? r.Bdd_make_node(level, result, r.Bdd_zero())
                   : r.Bdd_make_node(level, r.Bdd_zero(), result);
    }
    return result;
  }

  static void key_of(const std::vector<int>& regs, const std::vector<bdd>& at,
                     std::string& key) {
    key.assign(regs.size() * (sizeof(int) + sizeof(std::uintptr_t)), '\0');
    char* out = &key[0];
    for (std::size_t p = 0; p < regs.size(); ++p) {
      std::memcpy(out, &regs[p], sizeof(int));
      out += sizeof(int);
      const std::uintptr_t edge = bdd_edge_key(at[p]);
      std::memcpy(out, &edge, sizeof edge);
      out += sizeof edge;
    }
  }

  // The set of values the functions `at` of the inputs take, as a function
  // of their registers `regs` in `ranges`: the union of the sets of both
  // cofactors by the top variable.
  bdd range(const std::vector<int>& regs, const std::vector<bdd>& at) {
    long top = -1;
    for (const bdd& h : at) {
      const long level = top_level(h);  // -1 for a constant
      if (level >= 0 && (top < 0 || level < top)) top = level;
    }
    if (top < 0) return cube(regs, at);
    key_of(regs, at, range_key);
    const auto known = range_memo.find(range_key);
    if (known != range_memo.end()) return known->second;
    std::string key = range_key;
    count_set_step(at.size());
    std::vector<bdd> high(at), low(at);
    bdd then_f, else_f;
    for (std::size_t p = 0; p < at.size(); ++p) {
      if (inputs->Bdd_split(at[p], then_f, else_f) != top) continue;
      high[p] = then_f;
      low[p] = else_f;
    }
    const bdd high_range = range(regs, high);
    const bdd result = ranges->Bdd_or(high_range, range(regs, low));
    memo_bytes += static_cast<long>(key.size()) + kEntryBytes;
    range_memo.emplace(std::move(key), result);
    return result;
  }

  // Every state whose registers of groups `group` on take values in the
  // sets of their groups, the others those of `state`: from position p of
  // the group on, at the function `at` reached in the group's set.
  void visit_assignments(std::size_t group, std::size_t p, const bdd& at,
                         std::string& state, const state_visitor& visit) const {
    vorbel_manager& r = *ranges;
    if (r.Bdd_is_zero_tautologic(at)) return;
    const std::vector<int>& regs = groups[group];
    if (p == regs.size()) {
      if (group + 1 == groups.size())
        visit(state);
      else
        visit_assignments(group + 1, 0, sets[group + 1], state, visit);
      return;
    }
    const std::size_t reg = static_cast<std::size_t>(regs[p]);
    bdd high, low;
    // An untested register (a constant's top index is -1) leaves `at` as
    // it is.
    if (r.Bdd_split(at, high, low) != range_level[regs[p]]) {
      state[reg] = '1';
      visit_assignments(group, p + 1, at, state, visit);
      state[reg] = '0';
      visit_assignments(group, p + 1, at, state, visit);
      return;
    }
    state[reg] = '1';
    visit_assignments(group, p + 1, high, state, visit);
    state[reg] = '0';
    visit_assignments(group, p + 1, low, state, visit);
  }
};

register_transition::register_transition(std::unique_ptr<parts> p)
    : parts_(std::move(p)) {}

register_transition::~register_transition() = default;

std::unique_ptr<register_transition> register_transition::compose(
    b_automaton& automaton, const std::string& watched_output, long node_limit,
    long compose_once_fraction, std::string* why_not) {
  equation_table equations(automaton);
  const long watched =
      automaton.manager_associe()->Index_var_by_name(watched_output);
  if (!evaluation_is_composition(automaton, equations, watched, why_not))
    return nullptr;
  return std::unique_ptr<register_transition>(new register_transition(
      std::make_unique<parts>(automaton, std::move(equations), watched,
                              node_limit, compose_once_fraction)));
}

std::string register_transition::initial_state() const {
  return parts_->initial;
}

bool register_transition::expand(const std::string& state,
                                 const state_visitor& visit) {
  work_budget unlimited(0);
  return expand(state, visit, unlimited) == expansion::done;
}

register_transition::expansion register_transition::expand(
    const std::string& state, const state_visitor& visit, work_budget& budget) {
  parts_->budget = &budget;
  // What reading the equations cost before this call (the check and the
  // order of their composition, the cones of the registers), in steps.
  const long read = parts_->equations.work();
  budget.count((read - parts_->equation_work_counted) /
               parts::kEquationIndexesPerStep);
  parts_->equation_work_counted =
      read -
      (read - parts_->equation_work_counted) % parts::kEquationIndexesPerStep;
  parts_->nodes_counted = bdd_nodes_made;
  // Counts the nodes this call made, however it ends.
  struct nodes_made_counter {
    parts& p;
    ~nodes_made_counter() { p.count_nodes_made(); }
  } nodes_made{*parts_};
  try {
    {
      const step_cap cap(budget.share() == 0
                             ? 0
                             : std::max(1L, budget.share() - budget.done()));
      parts_->compose();
    }
    parts_->first_work = budget.done();
    const long allowance = budget.state_allowance();
    const step_cap cap(
        allowance == 0 ? 0
                       : std::max(1L, std::min(allowance, budget.share() -
                                                              budget.done())));
    return expand_state(state, visit) ? expansion::done
                                      : expansion::property_may_break;
  } catch (const out_of_work&) {
    parts_->frames.clear();
    return expansion::out_of_work;
  } catch (const bdd_step_cap_reached&) {
    parts_->frames.clear();
    return expansion::out_of_work;
  }
}

bool register_transition::expand_state(const std::string& state,
                                       const state_visitor& visit) {
  parts& p = *parts_;
  const bool memos_full =
      p.memo_bytes > p.node_limit * parts::kMemoBytesPerNode;
  if (p.register_levels == 0 &&
      (p.inputs->Next_node_id() > p.node_limit || memos_full))
    p.fresh_inputs();
  else if (p.ranges->Next_node_id() > p.node_limit || memos_full)
    p.fresh_ranges();
  // Each register's function is found under the state, beside the diagram
  // steps and memo lookups: a walk down the registers of the functions
  // composed once, a quarter of a step a register (s838.1 against its
  // resynthesised copy), or a sixteenth when they are composed anew, whose
  // lookups are counted where they are made.
  p.budget->count(p.registers / (p.register_levels > 0 ? 4 : 16) + 1);
  ++p.stamp;
  if (p.register_levels == 0)
    p.pack_state(state);
  else
    p.set_level_values(state);
  p.functions.clear();
  const bdd watched = p.next_function(p.registers, state);
  if (!p.inputs->Bdd_is_one_tautologic(watched)) return false;

  // Registers whose functions share no variable take their values
  // independently: the set of each group apart, then every combination.
  vorbel_manager& m = *p.inputs;
  std::string next = state;
  p.values.clear();
  p.group_of.assign(static_cast<std::size_t>(p.registers), -1);
  std::fill(p.owner_of_id.begin(), p.owner_of_id.end(), -1);
  std::vector<int> parent(static_cast<std::size_t>(p.registers));
  const auto root = [&parent](int k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
  };
  for (long k = 0; k < p.registers; ++k) {
    const bdd h = p.next_function(k, state);
    p.values.push_back(h);
    parent[k] = static_cast<int>(k);
    if (m.Bdd_is_constant(h)) {
      next[k] = h.link_type() == 1 ? '1' : '0';
      continue;
    }
    for (const int32_t id : m.Bdd_support_ids(h)) {
      int& owner = p.owner_of_id[id];
      if (owner < 0)
        owner = static_cast<int>(k);
      else
        parent[root(static_cast<int>(k))] = root(owner);
    }
  }
  p.groups.clear();
  for (long k = 0; k < p.registers; ++k) {
    if (m.Bdd_is_constant(p.values[k])) continue;
    const int r = root(static_cast<int>(k));
    if (p.group_of[r] < 0) {
      p.group_of[r] = static_cast<int>(p.groups.size());
      p.groups.emplace_back();
    }
    p.groups[p.group_of[r]].push_back(static_cast<int>(k));
  }
  for (std::vector<int>& regs : p.groups)
    std::sort(regs.begin(), regs.end(), [&p](int a, int b) {
      return p.range_level[a] < p.range_level[b];
    });
  if (p.groups.empty()) {
    visit(next);
    p.spend_on_visit();
    return true;
  }
  p.sets.clear();
  std::vector<bdd> at;
  for (const std::vector<int>& regs : p.groups) {
    at.clear();
    for (const int k : regs) at.push_back(p.values[k]);
    p.sets.push_back(p.range(regs, at));
  }
  // States of many registers often share their set of next states: visit
  // each set once.
  std::string key = next;
  for (const std::vector<int>& regs : p.groups)
    for (const int k : regs) key[k] = '-';
  for (const bdd& set : p.sets) {
    const std::uintptr_t edge = bdd_edge_key(set);
    key.append(reinterpret_cast<const char*>(&edge), sizeof edge);
  }
  if (!p.sets_visited.insert(key).second) return true;
  p.memo_bytes += static_cast<long>(key.size()) + parts::kEntryBytes;
  const state_visitor counted = [&p, &visit](const std::string& reached) {
    visit(reached);
    p.spend_on_visit();
  };
  try {
    p.visit_assignments(0, 0, p.sets[0], next, counted);
  } catch (const out_of_work&) {
    p.sets_visited.erase(key);  // not all of them visited
    throw;
  }
  return true;
}
