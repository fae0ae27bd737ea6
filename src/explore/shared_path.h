// Paths of the search that share their beginnings.
//
// Every state the search queues is reached by a path from the initial state;
// the paths of the successors of one state all begin with that state's path.
// A step keeps a link to the step before it instead of a copy of the whole
// path, so that the search holds one step per queued state, whatever the
// depth. A path is listed step by step only when it is printed.
#pragma once

#include "bdd/vorbel.h"

#include <memory>
#include <vector>

class shared_path {
public:
  // The path of one state and no step.
  shared_path(vorbel_manager* manager, const bdd& initial_state);
  // `before` followed by one step.
  shared_path(const shared_path& before, const bdd& input, const bdd& output,
              const bdd& next_state);

  const bdd& last_state() const { return last_->state; }
  int step_count() const { return last_->depth; }
  vorbel_manager* manager() const { return manager_; }

  // One step: the input condition taken, the output values produced and
  // the state reached.
  struct listed_step {
    bdd input;
    bdd output;
    bdd state;
  };
  // The initial state, and the steps from it in order.
  const bdd& initial_state() const;
  std::vector<listed_step> steps() const;

private:
  struct step {
    // Unlinks a chain of steps no other path shares one step at a time:
    // a long path would otherwise end in as many nested destructors.
    ~step();

    mutable std::shared_ptr<const step> before;  // null for the initial state
    bdd input;
    bdd output;
    bdd state;
    int depth;
  };

  vorbel_manager* manager_;
  std::shared_ptr<const step> last_;
};
