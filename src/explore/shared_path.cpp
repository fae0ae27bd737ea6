// Paths of the search with shared beginnings, listed step by step.
#include "explore/shared_path.h"

#include <vector>

// The initial step has no link before it and empty input and output, and its depth 0 makes
// step_count 0.
shared_path::shared_path(vorbel_manager* manager, const bdd& initial_state)
    : manager_(manager),
      last_(std::make_shared<const step>(
          step{nullptr, bdd(), bdd(), initial_state, 0})) {}

shared_path::shared_path(const shared_path& before, const bdd& input,
                         const bdd& output, const bdd& next_state)
    : manager_(before.manager_),
      last_(std::make_shared<const step>(step{
          before.last_, input, output, next_state, before.last_->depth + 1})) {}

shared_path::step::~step() {
  // The walk stops at the first step that another path still holds, so shared beginnings stay
  // alive.
  std::shared_ptr<const step> next = std::move(before);
  while (next && next.use_count() == 1) next = std::move(next->before);
}

const bdd& shared_path::initial_state() const {
  const step* s = last_.get();
  while (s->before) s = s->before.get();
  return s->state;
}

std::vector<shared_path::listed_step> shared_path::steps() const {
  // Depth counts the steps after the initial state, so the walk back from the last step fills the
  // list from its end and leaves out the initial step.
  std::vector<listed_step> listed(static_cast<std::size_t>(last_->depth));
  std::size_t k = listed.size();
  for (const step* s = last_.get(); s->before; s = s->before.get())
    listed[--k] = {s->input, s->output, s->state};
  return listed;
}
