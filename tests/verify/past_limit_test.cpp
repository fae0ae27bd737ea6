// Past the exploration's limit and the bound on written paths: what the
// exploration found stands, its summary says where it stopped, and a
// prover's proof or counterexample follows; without a prover the
// exploration runs to its end. Only the first paths are written, the count
// stays exact.
#include "automaton_builder.h"
#include "verify/always_true_check.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A shift register of three stages fed by a: eight states, two cases each;
// equiv is `watched` of the builder's variables.
std::unique_ptr<b_automaton> shift_register(bool equiv_is_a) {
  automaton_builder shift({"x0", "x1", "x2"}, {"x0'", "x1'", "x2'"}, {"a"},
                          {"equiv"});
  shift.define("x0'", shift.var("a"));
  shift.define("x1'", shift.var("x0"));
  shift.define("x2'", shift.var("x1"));
  shift.define("equiv", equiv_is_a ? shift.manager().Bdd_or(shift.var("a"),
                                                            shift.var("x2"))
                                   : shift.manager().Bdd_one());
  return shift.take_sorted({0, 0, 0});
}

std::string masked(const std::string& text) {
  return std::regex_replace(text, std::regex("IN [0-9]+ SECONDS"),
                            "IN _ SECONDS");
}

struct check_run {
  int holds;
  std::string result;
  concrete_trace first;
};

check_run run(b_automaton* automaton, const explore_parameters& parameters,
              const past_limit_prover& prover) {
  check_run r;
  std::ostringstream result;
  r.holds = check_always_true_property(result, automaton, 0, &r.first,
                                       parameters, prover);
  r.result = masked(result.str());
  return r;
}

const std::string header = "CHECK PROPERTY: equiv IS ALWAYS TRUE\n\n";

TEST(past_limit, a_proof_follows_the_stopped_exploration) {
  explore_parameters parameters;
  parameters.work_limit = 5;
  int calls = 0;
  const past_limit_prover prover = [&calls](b_automaton&, int output_index,
                                            past_limit_effort) {
    ++calls;
    EXPECT_EQ(output_index, 0);
    past_limit_answer answer;
    answer.method = "INDUCTION";
    answer.depth = 2;
    return answer;
  };
  const check_run r = run(shift_register(false).get(), parameters, prover);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r.holds, 1);
  // The limit of 5 steps is passed before the first state's first next
  // state is visited (reading the equations for their composition costs
  // more): that state, at depth 0, is put back unexpanded.
  EXPECT_EQ(r.result,
            header +
                "EXPLORATION STOPPED IN _ SECONDS AT ITS LIMIT OF 5 STEPS, AT "
                "DEPTH 0, COVERING 0 REAL STATES:\n"
                "   ==> FINDING 0 BAD CASES... \n"
                "PROVED BY INDUCTION AT DEPTH 2\n");
}

TEST(past_limit, a_counterexample_of_the_prover_is_written_as_a_path) {
  explore_parameters parameters;
  parameters.work_limit = 5;
  const past_limit_prover prover = [](b_automaton&, int, past_limit_effort) {
    past_limit_answer answer;
    answer.holds = false;
    answer.method = "BOUNDED MODEL CHECKING";
    answer.depth = 2;
    answer.trace.inputs = {{true}, {false}};
    return answer;
  };
  const check_run r = run(shift_register(false).get(), parameters, prover);
  EXPECT_EQ(r.holds, 0);
  EXPECT_EQ(r.result,
            header +
                "EXPLORATION STOPPED IN _ SECONDS AT ITS LIMIT OF 5 STEPS, AT "
                "DEPTH 0, COVERING 0 REAL STATES:\n"
                "   ==> FINDING 0 BAD CASES... \n"
                "PATH: 1\n- a  ---> equiv ::\n- not a  ---> not equiv ::\n\n"
                "-----------------------------------------------\n"
                "FOUND BY BOUNDED MODEL CHECKING AT DEPTH 2\n");
  EXPECT_EQ(r.first.inputs.size(), 2u);
}

TEST(past_limit,
     without_a_prover_or_within_the_limit_the_exploration_runs_to_its_end) {
  const std::string complete =
      header +
      "EXPLORATION TERMINATED IN _ SECONDS, COVERING 8 REAL STATES:\n"
      "   ==> FINDING 0 BAD CASES... \n";
  explore_parameters small;
  small.work_limit = 5;
  EXPECT_EQ(run(shift_register(false).get(), small, nullptr).result, complete);

  int calls = 0;
  const past_limit_prover prover = [&calls](b_automaton&, int,
                                            past_limit_effort) {
    ++calls;
    return past_limit_answer();
  };
  EXPECT_EQ(
      run(shift_register(false).get(), explore_parameters(), prover).result,
      complete);
  EXPECT_EQ(calls, 0);
}

// The schedule: at the end of each share but the last, the prover's cheap
// try of that turn runs; the first that decides stops the exploration at
// that share; when none does, the exploration goes on with its queue and
// gives exactly what one run with the whole limit gives, and the complete
// prover is not needed.
TEST(past_limit, each_share_ends_with_a_turn_of_the_prover_until_one_decides) {
  explore_parameters scheduled;
  scheduled.first_share = 10;
  scheduled.work_limit = 1000000000;
  std::vector<past_limit_effort> efforts;
  // Shares of 10, 20 and 40 steps end at 10, 30 and 70 steps.
  const std::vector<std::string> share_ends = {"10", "30", "70"};
  for (int deciding = 0; deciding < 3; ++deciding) {
    SCOPED_TRACE(deciding);
    efforts.clear();
    const past_limit_prover proving =
        [&efforts, deciding](b_automaton&, int, past_limit_effort effort) {
          efforts.push_back(effort);
          past_limit_answer answer;
          answer.decided = effort.turn == deciding;
          answer.method = "INDUCTION";
          answer.depth = 1;
          return answer;
        };
    const check_run proved =
        run(shift_register(false).get(), scheduled, proving);
    EXPECT_EQ(proved.holds, 1);
    std::vector<past_limit_effort> turns;
    for (int turn = 0; turn <= deciding; ++turn)
      turns.push_back(past_limit_effort::cheap(turn));
    EXPECT_EQ(efforts, turns);
    EXPECT_NE(proved.result.find("AT ITS LIMIT OF " + share_ends[deciding] +
                                 " STEPS"),
              std::string::npos)
        << proved.result;
    EXPECT_EQ(proved.result.rfind("PROVED BY INDUCTION AT DEPTH 1\n"),
              proved.result.size() - 31);
  }

  efforts.clear();
  const past_limit_prover undecided = [&efforts](b_automaton&, int,
                                                 past_limit_effort effort) {
    efforts.push_back(effort);
    past_limit_answer answer;
    answer.decided = false;
    return answer;
  };
  explore_parameters single;
  single.work_limit = 0;
  const check_run resumed =
      run(shift_register(false).get(), scheduled, undecided);
  EXPECT_EQ(resumed.result,
            run(shift_register(false).get(), single, nullptr).result);
  EXPECT_EQ(resumed.holds, 1);
  ASSERT_FALSE(efforts.empty());
  EXPECT_FALSE(efforts.back().complete);

  // A difference found within a share decides: the exploration stops at
  // that share's end with what it listed, and no prover runs. The share is
  // one that finds it: the composed count reads the equations and gives up
  // on the state before the filtered search lists the difference.
  efforts.clear();
  explore_parameters listing = scheduled;
  listing.first_share = 80;
  const check_run different =
      run(shift_register(true).get(), listing, undecided);
  EXPECT_EQ(different.holds, 0);
  EXPECT_TRUE(efforts.empty());
  EXPECT_NE(different.result.find("AT ITS LIMIT OF 80 STEPS"),
            std::string::npos);
}

TEST(past_limit, only_the_first_paths_are_written_and_the_count_stays_exact) {
  explore_parameters every;
  every.path_bound = 0;
  const check_run all = run(shift_register(true).get(), every, nullptr);
  explore_parameters two;
  two.path_bound = 2;
  const check_run bounded = run(shift_register(true).get(), two, nullptr);

  const std::size_t third = all.result.find("PATH: 3\n");
  const std::size_t summary = all.result.find("EXPLORATION TERMINATED");
  ASSERT_NE(third, std::string::npos);
  const std::string last_lines = all.result.substr(summary);
  const std::size_t found = all.result.find("FINDING ") + 8;
  const long bad = std::stol(all.result.substr(found));
  EXPECT_EQ(bounded.result,
            all.result.substr(0, third) + std::to_string(bad - 2) +
                " MORE PATHS NOT WRITTEN (AT MOST 2 ARE WRITTEN)\n" +
                last_lines);
  EXPECT_EQ(bounded.holds, 0);
  EXPECT_EQ(bounded.first.inputs.size(), all.first.inputs.size());
}

}  // namespace
