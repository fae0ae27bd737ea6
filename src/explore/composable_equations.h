// An automaton's equations as evaluation reads them, for composing them
// instead: whether evaluation's cases are the values of the composed
// functions, the order in which the equations meet the variables, and the
// registers each equation reads.
#pragma once

#include "automata/b_automaton.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

// The equations evaluation works on, by variable index.
class equation_table {
public:
  explicit equation_table(b_automaton& automaton) : forest_(*automaton.wood) {
    count_ = forest_.nb_bdd_vars;
    defined_.assign(static_cast<std::size_t>(count_), 0);
    for (const long i : forest_.exp_ids)
      if (i >= 0 && i < count_ && forest_.Exp_table()[i] != nullptr)
        defined_[i] = 1;
  }
  long count() const { return count_; }
  bool defined(long index) const {
    return index >= 0 && index < count_ && defined_[index] != 0;
  }
  const bdd& member(long index) const {
    return forest_.Exp_table()[index]->bdd_exp;
  }
  // The variable indexes the right member of a defined equation reads, in
  // ascending order: gathered for every equation at the first call (the
  // check, the order and the cones each walk them all), the forest being
  // left as it is meanwhile.
  struct index_range {
    const long* first;
    const long* last;
    const long* begin() const { return first; }
    const long* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    long operator[](std::size_t k) const { return first[k]; }
  };
  index_range reads(long index) const {
    if (read_start_.empty()) gather_reads();
    const std::size_t at = static_cast<std::size_t>(index);
    return {read_indexes_.data() + read_start_[at],
            read_indexes_.data() + read_start_[at + 1]};
  }
  // Work done reading the equations so far, in indexes met: one for each
  // equation and one for each index it reads, at each walk over them.
  long work() const { return work_; }
  void count_work(long indexes) const { work_ += indexes; }
  std::list<long> latest_order() const { return forest_.latest_sort(); }

private:
  void gather_reads() const;

  Bddexpressionwood& forest_;
  long count_ = 0;
  std::vector<char> defined_;
  mutable std::vector<long> read_indexes_;
  mutable std::vector<std::size_t> read_start_;  // by index, and one past
  mutable long work_ = 0;
};

// Whether the cases of every state are the values of the composed functions,
// with `watched` the index of the output the check reads: no abstract
// equation, no equation on a register, a next-state equation for every
// register, no output but the watched one with an equation,
// and every equation after the equations it reads in the latest-date order,
// so that every split is made on free variables. When not, `why` (if given)
// says which of these fails.
bool evaluation_is_composition(b_automaton& automaton,
                               const equation_table& equations, long watched,
                               std::string* why = nullptr);

// Registers and free variables in the order a depth-first walk of the
// equations from the next-state functions meets them, which keeps signals
// read together close.
struct variable_order {
  std::vector<long> registers;
  std::vector<long> free;
};

variable_order depth_first_order(vorbel_manager& source,
                                 const equation_table& equations,
                                 const signal_layout& layout, long watched);

// The registers each equation reads, directly or through the equations it
// reads: by source index, the words of 64 registers (register k is bit
// k % 64 of word k / 64) that hold at least one, in increasing order. Kept
// sparse: most equations read few registers, and a dense set per equation
// took 20 MB for the largest circuits.
class register_cones {
public:
  struct word {
    uint32_t position;  // the word's place among the registers' words
    uint64_t bits;
  };

  register_cones() = default;
  register_cones(const equation_table& equations, long registers);

  // The words of equation `index`: words()[first(index)] up to last(index).
  const std::vector<word>& words() const { return words_; }
  std::size_t first(long index) const { return first_[index]; }
  std::size_t last(long index) const { return last_[index]; }

private:
  std::vector<word> words_;
  std::vector<std::size_t> first_, last_;  // by source index
};
