// The composed state count: the states reached, counted over the composed
// next-state functions (register_transition) without a single case. States
// are strings of register values; the search gives up as soon as some input
// lets the watched output be 0 from a state.
#include "searches.h"

#include "exploration_progress.h"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>

search_outcome composed_state_count(register_transition& transition, work_budget& budget)
{
    search_outcome outcome;
    exploration_outcome& found = outcome.found;
    std::unordered_set<std::string> reached;
    std::deque<std::pair<std::string, std::size_t>> queue;
    queue.emplace_back(transition.initial_state(), 0);
    exploration_progress progress;
    while (!queue.empty()) {
        if (budget.exhausted()) {
            found.stopped = true;
            found.stop_depth = static_cast<long>(queue.front().second);
            break;
        }
        const std::pair<std::string, std::size_t> front = std::move(queue.front());
        queue.pop_front();
        progress.update(found.state_count, queue.size(), front.second);
        long visited = 0;
        const bool kept = transition.expand(front.first, [&](const std::string& state) {
            ++visited;
            if (reached.insert(state).second) {
                ++found.state_count;
                queue.emplace_back(state, front.second + 1);
            }
        });
        if (!kept) {
            outcome.gave_up = true;
            return outcome;
        }
        budget.spend(1 + visited);
    }
    progress.finish();
    found.work_done = budget.done();
    return outcome;
}
