// The composed state count: the states reached, counted over the composed
// next-state functions (register_transition) without a single case. States
// are strings of register values; the search gives up as soon as some input
// lets the watched output be 0 from a state.
#include "searches.h"

#include "breadth_first.h"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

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
    long visited = 0;
    const bool kept =
        transition.expand(front.registers, [&](const std::string& state) {
          ++visited;
          if (reached.insert(state).second) {
            ++found.state_count;
            queue.push_back({state, front.depth + 1});
          }
        });
    if (!kept) {
      outcome.gave_up = true;
      return false;
    }
    budget.spend(1 + visited);
    return true;
  });
  return outcome;
}
