// The loop every search runs: breadth first over a queue, within a work
// budget, with the progress line. A queued item tells its depth through
// depth_of(item).
#pragma once

#include "explore/exploration.h"
#include "explore/exploration_progress.h"
#include "explore/shared_path.h"
#include "explore/work_budget.h"

#include <cstddef>
#include <deque>
#include <utility>

inline long depth_of(const shared_path& path) { return path.step_count(); }

// For `expand` when `front` alone would take more work than the share may,
// or the share ended within it: puts it back, not expanded, so that the
// loop ends the share at its depth. Returns what `expand` then returns.
template <class Item>
bool stop_before(const Item& front, std::deque<Item>& queue,
                 work_budget& budget) {
  budget.exhaust();
  queue.push_front(front);
  return true;
}

// Expands the front of `queue` until the queue is empty or the budget is
// exhausted; then `found` is marked stopped at the front's depth. At the end
// of a share that is not the last, the budget may give another (next_share)
// and the loop goes on with its queue as it was. `expand`
// receives the front, already off the queue; it queues what it reaches,
// spends its work, and returns false to give up, which ends the loop at
// once with the work done unrecorded. Returns false when `expand` gave up.
template <class Item, class Expand>
bool breadth_first(std::deque<Item>& queue, work_budget& budget,
                   exploration_outcome& found, Expand&& expand) {
  exploration_progress progress;
  while (!queue.empty()) {
    if (budget.exhausted() && !budget.next_share()) {
      found.stopped = true;
      found.stop_depth = depth_of(queue.front());
      break;
    }
    const Item front = std::move(queue.front());
    queue.pop_front();
    progress.update(found.state_count, queue.size(),
                    static_cast<std::size_t>(depth_of(front)));
    if (!expand(front)) return false;
  }
  progress.finish();
  found.work_done = budget.done();
  return true;
}
