// The work an exploration has done against its limit, counted the same on
// every machine, and the shares of that limit it is given one after the
// other.
//
// The unit is the diagram step (bdd_steps in vorbel.h: a recursive step of
// an operator, a request to a unique table), which follows the exploration's
// processor time far more closely than states and cases, whose cost ranges
// from a few steps to millions. The exploration also counts, in steps, the
// work the diagrams do not show, each kind weighed by what it costs against
// a diagram step: the equations evaluation visits, the ids merged into the
// support sets of new nodes, the states and cases it handles, the bytes of
// the states it keeps as strings, the lookups of its memos, and where the
// next-state functions are composed, the reading of their equations and
// the nodes the composition makes (register_transition.h). So weighed, a
// step takes about 0.1 microseconds of processor time on every published
// circuit (explore_parameters.h gives the spread).
//
// The limit is handed out in shares that double: the first share, then,
// each time a share ends, the listener of the exploration is asked whether
// to go on (another engine may have had its turn meanwhile), and the next
// share is twice the one before, the last one what is left of the limit.
// Within a share nothing differs from a single run with the limit: the
// searches keep their queue across a share's end, so a resumed exploration
// gives exactly what one run would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "bdd/vorbel.h"
#include "run/heap_count.h"

// Visits that no diagram operation counts: the equations the working
// equations of evaluation visit (case_split_forest), whose number per case
// grows with the size of the circuit.
inline uint64_t forest_steps = 0;
// A visit of an equation costs about a twenty-fourth of a diagram step
// (fitted on every published circuit against its resynthesised copy and
// two mutants; s820's and s832's mutants visit 60 million equations in
// 0.25 s).
constexpr uint64_t kForestVisitsPerStep = 24;
// The support of a new node is merged from its children's, at a cost of
// each id merged (bdd_support_work): about a third of a diagram step (the
// supports of scf's mutant, before evaluation stopped asking for them: 28
// million ids, 0.9 s of its 1.3 s).
constexpr uint64_t kSupportIdsPerStep = 3;

// Every step counted so far in the process.
inline uint64_t exploration_steps() {
  return bdd_steps() + forest_steps / kForestVisitsPerStep +
         bdd_support_work / kSupportIdsPerStep;
}

class work_budget {
public:
  // Steps one state or case costs beyond its diagram steps.
  static constexpr long kStepsPerCase = 6;
  // Bytes of a state kept as a string (one per register) that cost a step
  // each time it is visited: hashed, compared, copied into the set of
  // states and the queue (s13207.1 and s38417, 2,500 and 3,300 registers in
  // the pair, visit 60 million bytes of states in 0.2 to 0.3 s).
  static constexpr long kStateBytesPerStep = 32;

  // limit 0: no limit, and no share. first_share 0 or not below the
  // limit: one share, the whole limit. memory_limit (bytes, 0: none) bounds the
  // memory the exploration counts (held): past it the exploration ends for
  // good. first_state_steps (0: the share) bounds the steps of one state in
  // the first share only, when a share follows it.
  explicit work_budget(long limit, long first_share = 0, long memory_limit = 0,
                       long first_state_steps = 0)
      : limit_(limit),
        share_(first_share > 0 && first_share < limit ? first_share : limit),
        turn_(share_),
        memory_limit_(memory_limit),
        first_state_steps_(first_state_steps),
        start_(exploration_steps()) {}

  // Counts `cases` states or cases; false once the share is passed.
  bool spend(long cases) {
    counted_ += cases * kStepsPerCase;
    return !exhausted();
  }
  // Counts `steps` of work that no diagram shows.
  void count(long steps) { counted_ += steps; }
  // Counts the visit of a state kept as a string of `bytes` bytes.
  void count_state_bytes(long bytes) { counted_ += bytes / kStateBytesPerStep; }
  // The current share is spent, a state took more than it may, or the
  // memory counted passed its bound.
  bool exhausted() const {
    return ended_ || (share_ != 0 && done() > share_) || memory_full();
  }
  // Memory counted, in bytes: what the whole process holds, the blocks of
  // every diagram manager (nodes, unique tables, operation caches) and
  // every block of operator new (heap_count.h), what reading left as well
  // as what the search keeps.
  long held() const {
    return static_cast<long>(bdd_block_bytes_held + heap_bytes_held);
  }
  // Only a limited exploration has a memory bound: without a limit there
  // is no prover to go to. Once passed, the bound stays passed: the
  // exploration stops for good, and what it frees as it ends is no reason
  // to go on.
  bool memory_full() const {
    if (limit_ != 0 && memory_limit_ != 0 && held() > memory_limit_)
      memory_passed_ = true;
    return memory_passed_;
  }
  // Nodes the managers may hold, all together, within the bound (0: no
  // bound).
  long most_nodes() const {
    if (limit_ == 0 || memory_limit_ == 0) return 0;
    const long node_bytes = static_cast<long>(bdd_nodes_held) *
                            static_cast<long>(vorbel_manager_state::kNodeBytes);
    const long room = memory_limit_ - std::max(0L, held() - node_bytes);
    return std::max(1L,
                    room / static_cast<long>(vorbel_manager_state::kNodeBytes));
  }
  // Ends the current share: one state would take more than the share
  // allows (state_allowance). Without a limit, nothing.
  void exhaust() {
    if (share_ != 0) ended_ = true;
  }
  // Asked at the end of each share but the last: true to go on.
  void at_share_end(std::function<bool()> go_on) { go_on_ = std::move(go_on); }
  // At the end of a share: whether another share follows (the limit is not
  // reached, and the function of at_share_end, when set, agrees). The next
  // share is twice the one that ended, or the rest of the limit when twice
  // would leave less than itself (so no share is smaller than the one
  // before it, but a second one cut short by the limit).
  bool next_share() {
    if (share_ == limit_ || share_ == 0 || memory_full()) return false;
    if (go_on_) {
      // What the listener does between two shares (another engine's turn
      // may use diagrams too) is not the exploration's work.
      const uint64_t before = exploration_steps();
      const bool go_on = go_on_();
      start_ += exploration_steps() - before;
      if (!go_on) return false;
    }
    const long rest = limit_ - share_;
    turn_ = rest / 4 < turn_ ? rest : 2 * turn_;
    share_ += turn_;
    ended_ = false;
    first_share_ = false;
    return true;
  }
  // Work done since the budget was made, in steps.
  long done() const {
    return counted_ + static_cast<long>(exploration_steps() - start_);
  }
  // The whole limit (0: none), and the end of the current share.
  long limit() const { return limit_; }
  long share() const { return share_; }
  // Steps the expansion of one state may take: the whole current share
  // (0: no bound), in a first share that another follows at most
  // first_state_steps. A state dearer than that is left for the next share.
  long state_allowance() const {
    if (first_share_ && share_ != limit_ && first_state_steps_ > 0)
      return std::min(share_, first_state_steps_);
    return share_;
  }

private:
  long limit_;
  long share_;
  long turn_;  // the current share's steps
  long memory_limit_;
  long first_state_steps_;
  bool first_share_ = true;
  uint64_t start_;
  long counted_ = 0;
  bool ended_ = false;
  mutable bool memory_passed_ = false;
  std::function<bool()> go_on_;
};
