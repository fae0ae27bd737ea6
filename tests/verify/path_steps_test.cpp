// The concrete steps of a path of input conditions: each step's inputs meet
// its condition in the state the run is in, an input the condition leaves
// free is 0, and a condition that parts from the state still gives the
// inputs it names.
#include "verify/path_steps.h"
#include "automaton_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// x loads a; equiv is 1. Inputs a and b.
std::unique_ptr<b_automaton> loader() {
  automaton_builder b({"x"}, {"x'"}, {"a", "b"}, {"equiv"});
  b.define("x'", b.var("a"));
  b.define("equiv", b.manager().Bdd_one());
  return b.take_sorted({0});
}

struct steps_case {
  const char* what;
  // The conditions of the steps, over the automaton's variables.
  std::vector<std::function<bdd(vorbel_manager&)>> conditions;
  std::vector<std::vector<bool>> inputs;  // a, b at each step
};

bdd var(vorbel_manager& m, const char* name) { return m.Bdd_var_by_name(name); }

TEST(path_steps, each_step_meets_its_condition_in_the_state_it_starts_in) {
  // b is 1 exactly where x is: only the state after the first step tells.
  const auto b_is_x = [](vorbel_manager& m) {
    return m.Bdd_or(m.Bdd_and(var(m, "x"), var(m, "b")),
                    m.Bdd_and(m.Bdd_not(var(m, "x")), m.Bdd_not(var(m, "b"))));
  };
  const steps_case cases[] = {
      {"any input: every input 0",
       {[](vorbel_manager& m) { return m.Bdd_one(); }},
       {{false, false}}},
      {"a named, b left free",
       {[](vorbel_manager& m) { return var(m, "a"); }},
       {{true, false}}},
      {"b follows the register a loaded",
       {[](vorbel_manager& m) { return var(m, "a"); }, b_is_x},
       {{true, false}, {false, true}}},
      {"b follows the register left at 0",
       {[](vorbel_manager& m) { return m.Bdd_not(var(m, "a")); }, b_is_x},
       {{false, false}, {false, false}}},
      {"a condition apart from the state: its inputs alone",
       {[](vorbel_manager& m) { return m.Bdd_not(var(m, "a")); },
        [](vorbel_manager& m) { return m.Bdd_and(var(m, "x"), var(m, "b")); }},
       {{false, false}, {false, true}}},
  };
  for (const steps_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<b_automaton> automaton = loader();
    vorbel_manager& m = *automaton->manager_associe();
    FSM_context path;
    path.define_manager(&m);
    path.add_state(automaton->bdd_etat_init());
    for (const auto& condition : c.conditions)
      path.add_trans(condition(m), m.Bdd_one(), m.Bdd_one());
    EXPECT_EQ(concrete_steps(*automaton, path).inputs, c.inputs);
  }
}

}  // namespace
