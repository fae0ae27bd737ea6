// The composed state count: the states reached, counted over the composed
// next-state functions (register_transition) without a single case. States
// are strings of register values; the search gives up as soon as some input
// lets the watched output be 0 from a state. Its work is the states
// expanded and the next states visited. A state reached is kept once,
// packed a bit a register, in the set of states reached; the queue points
// into that set (whose members never move).
#include "explore/searches.h"

#include "explore/breadth_first.h"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

struct queued_state {
  const std::string* packed;  // a member of the set of states reached
  std::size_t depth;
};

void pack(const std::string& registers, std::string& bits) {
  bits.assign((registers.size() + 7) / 8, '\0');
  for (std::size_t k = 0; k < registers.size(); ++k)
    if (registers[k] == '1')
      bits[k / 8] = static_cast<char>(bits[k / 8] | (1 << (k % 8)));
}

void unpack(const std::string& bits, std::string& registers) {
  for (std::size_t k = 0; k < registers.size(); ++k)
    registers[k] = ((bits[k / 8] >> (k % 8)) & 1) != 0 ? '1' : '0';
}

long depth_of(const queued_state& queued) {
  return static_cast<long>(queued.depth);
}

}  // namespace

search_outcome composed_state_count(register_transition& transition,
                                    work_budget& budget) {
  search_outcome outcome;
  exploration_outcome& found = outcome.found;
  std::unordered_set<std::string> reached;
  std::deque<queued_state> queue;
  std::string registers = transition.initial_state();
  // The initial state is not one of the states reached until a transition
  // reaches it.
  std::string initial;
  pack(registers, initial);
  queue.push_back({&initial, 0});
  std::string bits;
  breadth_first(queue, budget, found, [&](const queued_state& front) {
    unpack(*front.packed, registers);
    const register_transition::expansion expanded = transition.expand(
        registers,
        [&](const std::string& state) {
          budget.count_state_bytes(static_cast<long>(state.size()));
          pack(state, bits);
          const auto added = reached.insert(bits);
          if (added.second) {
            ++found.state_count;
            queue.push_back({&*added.first, front.depth + 1});
          }
        },
        budget);
    switch (expanded) {
      case register_transition::expansion::property_may_break:
        outcome.gave_up = true;
        return false;
      case register_transition::expansion::out_of_work:
        return stop_before(front, queue, budget);
      case register_transition::expansion::done: break;
    }
    budget.spend(1);
    return true;
  });
  outcome.reached = reached_set(std::move(reached), registers.size());
  return outcome;
}
