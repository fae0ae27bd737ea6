// The one place that chooses how states are explored, and the exploration
// that runs the choice.
#include "explore/exploration.h"

#include "explore/searches.h"
#include "run/heap_count.h"
#include "run/messages.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

// Logs the chosen search and its reason at the normal level when show_choice is set, otherwise
// only at the verbose level.
void show(const explore_parameters& parameters, search_kind kind,
          const std::string& reason) {
  say(std::string("search: ") + search_name(kind) + ": " + reason,
      parameters.show_choice ? message_level::normal : message_level::verbose);
}

}  // namespace

const char* search_name(search_kind kind) {
  switch (kind) {
    case search_kind::reference: return "reference search";
    case search_kind::filtered: return "filtered search";
    case search_kind::case_count: return "case count";
    case search_kind::composed_count: return "composed state count";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

// Precedence: --reference, then any forced search but the composed count, then the environment
// setting (only when nothing is forced), then composition. A forced composed count whose
// composition fails falls through to the case count, with why_not as its reason.
search_choice choose_search(b_automaton& automaton, const std::string& watched,
                            const explore_parameters& parameters) {
  if (parameters.force_reference)
    return {search_kind::reference, "forced (--reference)", nullptr};
  const std::optional<search_kind> forced = parameters.forced_search;
  if (forced && *forced != search_kind::composed_count)
    return {*forced, "forced", nullptr};
  if (!forced && parameters.reference_from_environment)
    return {search_kind::reference, "forced (ORVANE_REFERENCE_SEARCH=1)",
            nullptr};
  std::string why_not;
  std::unique_ptr<register_transition> transition =
      register_transition::compose(automaton, watched, parameters.node_limit,
                                   parameters.compose_once_fraction, &why_not);
  if (transition && forced)
    return {search_kind::composed_count, "forced", std::move(transition)};
  if (transition)
    return {search_kind::composed_count,
            "every split is on free variables, so the cases of a state are the "
            "values of "
            "the composed next-state functions; the filtered search takes over "
            "if the "
            "property may break",
            std::move(transition)};
  return {search_kind::case_count,
          "the cases are not the composed functions' values (" + why_not +
              "); the filtered search takes over if the property may break",
          nullptr};
}

exploration_outcome explore_states(b_automaton& automaton,
                                   const std::string& watched,
                                   const explore_parameters& parameters,
                                   exploration_listener& listener) {
  // Snapshots of the global counters, so that the work report gives only this exploration's share.
  const uint64_t steps_before = bdd_steps();
  const uint64_t forest_before = forest_steps;
  const uint64_t support_before = bdd_support_work;
  const std::clock_t clock_before = std::clock();
  automaton.wood_associee()->compute_dates();
  const bdd property = automaton.manager_associe()->Bdd_var_by_name(watched);
  // What reading holds counts, but never leaves the exploration less room
  // than room_per_held times itself.
  const long held = static_cast<long>(bdd_block_bytes_held + heap_bytes_held);
  // A limit of 0 means no bound. For example, with 100 MB held, room_per_held 2 and a 200 MB
  // limit, the bound is max(200, 100 + 200) = 300 MB.
  const long memory_bound =
      parameters.memory_limit == 0
          ? 0
          : std::max(parameters.memory_limit,
                     held + parameters.room_per_held * held);
  work_budget budget(parameters.work_limit, parameters.first_share,
                     memory_bound, parameters.first_share_state_steps);
  // The report's seconds are the exploration's own: the other engines'
  // turns between its shares are left out.
  std::clock_t turns = 0;
  // The listener's time is summed into turns so that the reported seconds can leave it out.
  budget.at_share_end([&listener, &turns] {
    const std::clock_t before = std::clock();
    const bool go_on = listener.share_ended();
    turns += std::clock() - before;
    return go_on;
  });
  // A single evaluation and budget serve both the chosen search and the filtered search that may
  // follow it, so work spent before giving up stays counted.
  next_state_evaluation evaluation(automaton);

  search_choice choice = choose_search(automaton, watched, parameters);
  show(parameters, choice.kind, choice.reason);
  search_outcome outcome;
  switch (choice.kind) {
    case search_kind::reference:
      outcome =
          reference_search(automaton, evaluation, property, listener, budget);
      break;
    case search_kind::composed_count:
      outcome = composed_state_count(*choice.transition, budget);
      break;
    case search_kind::case_count:
      outcome = case_count_search(automaton, evaluation, property, budget);
      break;
    case search_kind::filtered:
      outcome =
          filtered_search(automaton, evaluation, property, listener, budget);
      break;
  }
  if (outcome.gave_up) {
    show(parameters, search_kind::filtered,
         "the property may break: every violating path is listed, from the "
         "start");
    outcome =
        filtered_search(automaton, evaluation, property, listener, budget);
  }
  // The reached states go out only after a complete run with no bad path; the initial state is
  // added because a search's set may leave it out, as the composed count does unless a transition
  // reaches it.
  if (parameters.reached_receiver && !outcome.gave_up &&
      !outcome.found.stopped && outcome.found.bad_count == 0) {
    vorbel_manager& manager = *automaton.manager_associe();
    parameters.reached_receiver(manager.Bdd_or(
        automaton.bdd_etat_init(), outcome.reached.diagram(manager)));
  }
  // Taken from the budget after any fallback, so the totals cover both searches.
  outcome.found.work_done = budget.done();
  outcome.found.stop_share = budget.share();
  outcome.found.memory_full = budget.memory_full();
  outcome.found.memory_bound = memory_bound;
  if (std::getenv("ORVANE_WORK_REPORT") != nullptr)
    std::cerr << "work: " << budget.done() << " steps, "
              << bdd_steps() - steps_before << " diagram steps, "
              << forest_steps - forest_before << " forest steps, "
              << bdd_support_work - support_before << " support ids merged, "
              << double(std::clock() - clock_before - turns) / CLOCKS_PER_SEC
              << " s" << std::endl;
  return outcome.found;
}
