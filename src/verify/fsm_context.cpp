// The path record of the always-true check and its printed form, every
// function written as a sum of products "a and not b or c".
#include "verify/fsm_context.h"

namespace {

void print_function(vorbel_manager* manager, std::ostream& os, const bdd& f) {
  manager->Print_sop(" or ", " and ", "not ", "", os, f, 1);
}

}  // namespace

void FSM_context::add_state(const bdd& s) { states.push_back(s); }

void FSM_context::add_trans(const bdd& input, const bdd& output,
                            const bdd& next_state) {
  inputs.push_back(input);
  outputs.push_back(output);
  states.push_back(next_state);
}

bdd FSM_context::last_state() const { return states.back(); }

std::ostream& FSM_context::print(std::ostream& os, int with_states) const {
  if (manager == nullptr) {
    os << "empty context ..." << '\n';
    return os;
  }
  // A path without any state has nothing to print; callers never make one.
  if (with_states != 0 && !states.empty()) {
    os << "initial state: ";
    print_function(manager, os, states.front());
    os << '\n';
  }
  auto state = states.begin();
  auto input = inputs.begin();
  auto output = outputs.begin();
  if (state != states.end()) ++state;
  for (; state != states.end() && input != inputs.end() &&
         output != outputs.end();
       ++state, ++input, ++output) {
    os << "- ";
    print_function(manager, os, *input);
    os << "  ---> ";
    if (!manager->Bdd_is_tautology(*output, 0))
      print_function(manager, os, *output);
    os << " ::";
    if (with_states != 0) {
      os << " with new state: ";
      print_function(manager, os, *state);
    }
    os << '\n';
    os.flush();
  }
  return os;
}
