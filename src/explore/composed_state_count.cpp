// The composed state count: the states reached, counted over the composed
// next-state functions (register_transition) without a single case. States
// are strings of register values; the search gives up as soon as some input
// lets the watched output be 0 from a state. Its work is the states
// expanded and the next states visited.
#include "explore/searches.h"

#include "explore/breadth_first.h"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

struct queued_state {
  std::string registers;
  std::size_t depth;
};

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
  queue.push_back({transition.initial_state(), 0});
  breadth_first(queue, budget, found, [&](const queued_state& front) {
    const register_transition::expansion expanded = transition.expand(
        front.registers,
        [&](const std::string& state) {
          budget.count_state_bytes(static_cast<long>(state.size()));
          if (reached.insert(state).second) {
            // The state in the set and in the queue, with their overhead.
            budget.hold(2 * static_cast<long>(state.size()) + 160);
            ++found.state_count;
            queue.push_back({state, front.depth + 1});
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
  outcome.reached = reached_set(std::move(reached));
  return outcome;
}
