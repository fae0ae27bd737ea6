// The explicit exploration of an automaton's reachable states, checking that
// one output is 1 on every transition taken from the initial state.
//
// Several searches give the same outputs. The reference search is the plain
// breadth-first search: every case of every state, every condition built; it
// defines what the others must give. The faster ones:
//   filtered_search       the same search, building only the cases that
//                         leave a trace (a violation, or the first case into
//                         a new state) and their conditions
//   case_count_search     counts states over cases, one case standing for a
//                         split that leads to one new state; gives up at the
//                         first sign that the property may break
//   composed_state_count  counts states over the next-state functions
//                         composed (register_transition), without a case;
//                         gives up in the same way
// choose_search picks one for an automaton and says why; a counting search
// that gives up hands over to the filtered search, from the start. All of
// them run the one loop of breadth_first.h.
#pragma once

#include <memory>
#include <string>

#include "automata/b_automaton.h"
#include "explore/explore_parameters.h"
#include "explore/register_transition.h"
#include "explore/shared_path.h"

// What a search tells its caller as it goes: each violating transition, as
// the path from the initial state to it, in the order found.
class exploration_listener {
public:
  virtual ~exploration_listener() = default;
  virtual void violation(const shared_path& path) = 0;
  // The exploration has spent a share of its limit and more remain (see
  // work_budget.h): true to go on, with its queue as it is, false to stop
  // there.
  virtual bool share_ended() { return true; }
};

// The name of a search, as --show-search writes it.
const char* search_name(search_kind kind);

struct search_choice {
  search_kind kind;
  std::string reason;
  // The composed transition, for composed_count.
  std::unique_ptr<register_transition> transition;
};

// The search for `automaton`, checking output `watched`.
search_choice choose_search(b_automaton& automaton, const std::string& watched,
                            const explore_parameters& parameters);

struct exploration_outcome {
  long state_count =
      0;               // states reached (the initial one only if reached again)
  long bad_count = 0;  // violating transitions found
  // The work limit, or a share of it the listener chose to stop at, was
  // reached: the counts are what was found until then, stop_depth the
  // depth of the state being expanded, and stop_share the limit or share
  // reached.
  bool stopped = false;
  long stop_depth = 0;
  long stop_share = 0;
  // It stopped because the memory it counts passed its bound, of
  // memory_bound bytes.
  bool memory_full = false;
  long memory_bound = 0;
  long work_done = 0;
};

// Explores the states of `automaton` with the chosen search, telling
// `listener` of every violation of output `watched` and asking it, at the
// end of each share of the work limit but the last, whether to go on.
exploration_outcome explore_states(b_automaton& automaton,
                                   const std::string& watched,
                                   const explore_parameters& parameters,
                                   exploration_listener& listener);
