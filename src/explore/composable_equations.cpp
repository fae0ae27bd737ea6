// Reading an automaton's equations for their composition.
#include "explore/composable_equations.h"

#include <algorithm>

namespace {

bool is_abstract(const bdd& f) {
  return f.manager_ref() == nullptr || f.node() == nullptr;
}

}  // namespace

// Lays the reads out flat: equation i's indexes are read_indexes_[read_start_[i]] up to
// read_start_[i + 1], and an undefined or abstract equation gets an empty range. For example, if
// equation 0 reads {2, 5}, equation 1 is undefined and equation 2 reads {4}, then read_start_ is
// {0, 2, 2, 3} and read_indexes_ is {2, 5, 4}.
void equation_table::gather_reads() const {
  read_start_.assign(static_cast<std::size_t>(count_) + 1, 0);
  std::vector<long> scratch;
  for (long i = 0; i < count_; ++i) {
    read_start_[static_cast<std::size_t>(i)] = read_indexes_.size();
    if (!defined(i) || is_abstract(member(i))) continue;
    forest_.manager->indexes_depend_on(member(i), scratch);
    read_indexes_.insert(read_indexes_.end(), scratch.begin(), scratch.end());
  }
  // The entry one past the last lets reads(i) take read_start_[i + 1] for every i, the last
  // equation included.
  read_start_[static_cast<std::size_t>(count_)] = read_indexes_.size();
  work_ += count_ + static_cast<long>(read_indexes_.size());
}

bool evaluation_is_composition(b_automaton& automaton,
                               const equation_table& equations, long watched,
                               std::string* why) {
  const auto refuse = [why](const char* reason) {
    if (why != nullptr) *why = reason;
    return false;
  };
  // The cheap checks on registers and outputs come first, before any walk over the reads.
  const signal_layout layout = automaton.layout();
  const long registers = layout.states;
  if (!equations.defined(watched))
    return refuse("the watched output has no equation");
  for (long k = 0; k < registers; ++k)
    if (equations.defined(layout.state(k)) ||
        !equations.defined(layout.next(k)))
      return refuse("a register has an equation, or its next state has none");
  for (long j = 0; j < layout.outputs; ++j)
    if (layout.output(j) != watched && equations.defined(layout.output(j)))
      return refuse("an output other than the watched one has an equation");

  // An index's rank in the latest-date order; an index the order does not list keeps -1, which
  // refuses its equation below.
  std::vector<long> position(static_cast<std::size_t>(equations.count()), -1);
  long next = 0;
  for (const long i : equations.latest_order())
    if (i >= 0 && i < equations.count()) position[i] = next++;
  for (long i = 0; i < equations.count(); ++i) {
    if (!equations.defined(i)) continue;
    if (is_abstract(equations.member(i)) || position[i] < 0)
      return refuse("an equation is abstract or undated");
    const equation_table::index_range reads = equations.reads(i);
    equations.count_work(1 + static_cast<long>(reads.size()));
    // Only reads of defined equations constrain the order; registers and free inputs have no
    // equation and may be read anywhere. For example, equation 7 at rank 2 reading equation 3 at
    // rank 5 is refused.
    for (const long read : reads)
      if (equations.defined(read) &&
          !(position[read] >= 0 && position[read] < position[i]))
        return refuse("an equation is split on before a signal it reads");
  }
  return true;
}

// An iterative depth-first walk: an undefined index is a leaf, placed among the registers or the
// free variables, and a defined one pushes its reads in reverse so that they are popped in
// ascending order.
variable_order depth_first_order(vorbel_manager& source,
                                 const equation_table& equations,
                                 const signal_layout& layout, long watched) {
  std::vector<char> seen(static_cast<std::size_t>(source.var_count), 0);
  variable_order order;
  std::vector<int> range_level;  // by register, in the depth-first order
  std::vector<long> stack;
  const auto meet = [&](long root) {
    stack.push_back(root);
    while (!stack.empty()) {
      const long index = stack.back();
      stack.pop_back();
      // The seen marks place each index once, so an index pushed again by another reader is
      // dropped when popped.
      if (index < 0 || index >= source.var_count || seen[index] != 0) continue;
      seen[index] = 1;
      if (!equations.defined(index)) {
        (layout.is_state(static_cast<int32_t>(index)) ? order.registers
                                                      : order.free)
            .push_back(index);
        continue;
      }
      const equation_table::index_range reads = equations.reads(index);
      equations.count_work(1 + static_cast<long>(reads.size()));
      for (std::size_t k = reads.size(); k-- > 0;) stack.push_back(reads[k]);
    }
  };
  for (int32_t k = 0; k < layout.states; ++k) meet(layout.next(k));
  meet(watched);
  // This last sweep places, in ascending order, every index not met from the next-state functions
  // or the watched output.
  for (long i = 0; i < source.var_count; ++i) meet(i);
  return order;
}

// Computed in latest-date order, where an equation comes after those it
// reads, each into a dense scratch set of words, and kept in the order of
// that walk.
register_cones::register_cones(const equation_table& equations,
                               long registers) {
  const std::size_t count = static_cast<std::size_t>(equations.count());
  // One word per 64 registers, for example 3 words for 130 registers; touched lists the words made
  // nonzero, so that only those are copied out and reset.
  std::vector<uint64_t> dense(static_cast<std::size_t>((registers + 63) / 64),
                              0);
  std::vector<uint32_t> touched;
  first_.assign(count, 0);
  last_.assign(count, 0);
  for (const long i : equations.latest_order()) {
    if (!equations.defined(i)) continue;
    const auto add = [&](uint32_t position, uint64_t bits) {
      if (dense[position] == 0) touched.push_back(position);
      dense[position] |= bits;
    };
    const equation_table::index_range reads = equations.reads(i);
    equations.count_work(1 + static_cast<long>(reads.size()));
    // Indexes below `registers` are register bits; a defined read contributes the words already
    // stored for it.
    for (const long read : reads) {
      if (read < registers)
        add(static_cast<uint32_t>(read / 64), uint64_t(1) << (read % 64));
      else if (equations.defined(read))
        for (std::size_t w = first_[read]; w < last_[read]; ++w)
          add(words_[w].position, words_[w].bits);
    }
    // Sorting gives each equation's words in increasing position, and zeroing while copying leaves
    // dense empty for the next equation.
    std::sort(touched.begin(), touched.end());
    first_[i] = words_.size();
    for (const uint32_t position : touched) {
      words_.push_back({position, dense[position]});
      dense[position] = 0;
    }
    last_[i] = words_.size();
    touched.clear();
  }
  words_.shrink_to_fit();
}
