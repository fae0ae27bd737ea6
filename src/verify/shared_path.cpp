// Paths of the search with shared beginnings, and their FSM_context form.
#include "shared_path.h"

#include <vector>

// The first step has no step before it, an empty input and output, and depth 0; it holds only the
// initial state.
shared_path::shared_path(vorbel_manager* manager, const bdd& initial_state)
    : manager_(manager),
      last_(std::make_shared<const step>(step{nullptr, bdd(), bdd(), initial_state, 0}))
{
}

// The new step points at the last step of `before`, so paths that grow from one beginning share
// its steps instead of copying them; its depth is one more than that step's.
shared_path::shared_path(const shared_path& before, const bdd& input, const bdd& output,
                         const bdd& next_state)
    : manager_(before.manager_),
      last_(std::make_shared<const step>(
          step{before.last_, input, output, next_state, before.last_->depth + 1}))
{
}

// Each step a path alone still owns is released here in a loop, so a long path is not freed by one
// nested destructor per step; the loop stops at the first step that another path still holds.
shared_path::step::~step()
{
    std::shared_ptr<const step> next = std::move(before);
    while (next && next.use_count() == 1)
        next = std::move(next->before);
}

// The steps are gathered from the last back to the first and replayed forward: the first step's
// state starts the path, and each later step adds one transition. A path of depth 2 gives one
// state and two transitions.
FSM_context shared_path::context() const
{
    std::vector<const step*> steps;
    for (const step* s = last_.get(); s != nullptr; s = s->before.get())
        steps.push_back(s);
    FSM_context path;
    path.define_manager(manager_);
    path.add_state(steps.back()->state);
    for (auto s = steps.rbegin() + 1; s != steps.rend(); ++s)
        path.add_trans((*s)->input, (*s)->output, (*s)->state);
    return path;
}
