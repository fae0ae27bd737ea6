// Building a declaration: the size check, the name tables in list or set
// order, and the variables created in the fixed layout.
#include "automata/b_autom_dec.h"

#include <cassert>

namespace {

// Unequal register and next-state tables would shift every later variable.
// Every declaration is made of latch lines read in pairs (or none), so
// they never differ.
void check_register_tables(const std::list<std::string>& state_names,
                           const std::list<std::string>& next_state_names) {
  assert(state_names.size() == next_state_names.size() &&
         "one next-state signal per register");
  // Under NDEBUG the assert disappears and both parameters would go unused; these casts keep that
  // build free of unused-parameter warnings.
  static_cast<void>(state_names);
  static_cast<void>(next_state_names);
}

}  // namespace

// Each table is copied in its list's order before any variable exists, because create_variables
// takes its counts and names from these tables.
b_autom_dec::b_autom_dec(std::list<std::string>& state_names,
                         std::list<std::string>& next_state_names,
                         std::list<std::string>& input_names,
                         std::list<std::string>& output_names,
                         std::list<std::string>& local_names) {
  // The check comes before anything is copied or allocated.
  check_register_tables(state_names, next_state_names);
  state_var_names.assign(state_names.begin(), state_names.end());
  next_state_var_names.assign(next_state_names.begin(), next_state_names.end());
  this->input_names.assign(input_names.begin(), input_names.end());
  this->output_names.assign(output_names.begin(), output_names.end());
  this->local_names.assign(local_names.begin(), local_names.end());
  create_variables();
}

// A std::set is walked in ascending order and holds each name once, so the input, output and local
// tables come out sorted and without repeats.
b_autom_dec::b_autom_dec(std::list<std::string>& state_names,
                         std::list<std::string>& next_state_names,
                         std::set<std::string>& input_names,
                         std::set<std::string>& output_names,
                         std::set<std::string>& local_names) {
  check_register_tables(state_names, next_state_names);
  state_var_names.assign(state_names.begin(), state_names.end());
  next_state_var_names.assign(next_state_names.begin(), next_state_names.end());
  this->input_names.assign(input_names.begin(), input_names.end());
  this->output_names.assign(output_names.begin(), output_names.end());
  this->local_names.assign(local_names.begin(), local_names.end());
  create_variables();
}

// The manager is told the total beforehand. For example, S=2 registers, 3 inputs, 1 output and 0
// locals give 2*2+3+1+0 = 8 variables. The next-state count is taken as S because the two register
// tables were checked equal.
void b_autom_dec::create_variables() {
  state_var_count = static_cast<int32_t>(state_var_names.size());
  input_count = static_cast<int32_t>(input_names.size());
  output_count = static_cast<int32_t>(output_names.size());
  local_count = static_cast<int32_t>(local_names.size());
  wood = new Bddexpressionwood(new vorbel_manager());
  wood->manager->Expect_variables(2L * state_var_count + input_count +
                                  output_count + local_count);
  // When a constructor throws, the destructor never runs. This delete is therefore the only
  // release of the forest made here.
  try {
    for (const std::vector<std::string>* table :
         {&state_var_names, &next_state_var_names, &input_names, &output_names,
          &local_names})
      for (const std::string& name : *table) wood->New_var_last(name);
  } catch (...) {
    // Too many names for a forest: no declaration, nothing left behind.
    delete wood;
    throw;
  }
}

// After hand_over_forest the automaton holds the forest, so the declaration must not delete it.
b_autom_dec::~b_autom_dec() {
  if (owns_wood_) delete wood;
}

// Returns the previous flag and clears it. A second call returns false, so only the first taker
// becomes the owner.
bool b_autom_dec::hand_over_forest() {
  const bool owned = owns_wood_;
  owns_wood_ = false;
  return owned;
}

vorbel_manager* b_autom_dec::manager_associe() { return wood->manager; }

Bddexpressionwood* b_autom_dec::wood_associee() { return wood; }

long b_autom_dec::ident_associe(std::string& name) {
  return wood->manager->Index_var_by_name(name);
}
