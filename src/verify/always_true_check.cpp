// The always-true check as a whole: the result file's header, the
// exploration of the reachable states (src/explore/), each violating
// transition written as the path that leads to it, and the summary lines.
// A run asked to stop (run_interruption.h) while the exploration or the
// prover ran writes neither summary nor verdict: the request is looked at
// again after each of them returns.
#include "verify/always_true_check.h"

#include "explore/exploration.h"
#include "run/run_interruption.h"
#include "verify/fsm_context.h"
#include "verify/path_steps.h"

#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <utility>

namespace {

const char* const path_separator =
    "-----------------------------------------------";

FSM_context context_of(const shared_path& path) {
  FSM_context context;
  context.define_manager(path.manager());
  context.add_state(path.initial_state());
  for (const shared_path::listed_step& step : path.steps())
    context.add_trans(step.input, step.output, step.state);
  return context;
}

void write_violation(std::ostream& result, int bad_count,
                     const FSM_context& path) {
  result << "PATH: " << bad_count << '\n';
  path.print(result, 0);
  result << '\n' << path_separator << '\n';
  result.flush();
}

// Writes each violation the exploration finds as a numbered path, up to
// `bound` of them and while the paths written stay within `byte_bound`
// bytes (the first path always; no bound at all when `bound` is 0); the
// others are only counted. At the end of each share of the exploration but
// the last, a violation found decides; without one, the prover's cheap try
// of that turn may (its answer is kept).
class path_writer : public exploration_listener {
public:
  path_writer(std::ostream& result, b_automaton& automaton,
              concrete_trace* first_violation, long bound, long byte_bound,
              std::function<past_limit_answer(int turn)> cheap_try)
      : result_(result),
        automaton_(automaton),
        first_violation_(first_violation),
        bound_(bound),
        byte_bound_(byte_bound),
        cheap_try_(std::move(cheap_try)) {}

  bool share_ended() override {
    if (bad_count_ > 0) return false;
    if (!cheap_try_) return true;
    answer_ = cheap_try_(turn_++);
    return !answer_.decided;
  }
  // The prover's answer at a share's end, when it decided.
  const past_limit_answer& answer() const { return answer_; }

  void violation(const shared_path& path) override {
    ++bad_count_;
    if (!writing_ || (bound_ != 0 && bad_count_ > bound_)) {
      writing_ = false;
      ++unwritten_;
      return;
    }
    const FSM_context context = context_of(path);
    if (bad_count_ == 1 && first_violation_ != nullptr)
      *first_violation_ = concrete_steps(automaton_, context);
    std::ostringstream block;
    write_violation(block, static_cast<int>(bad_count_), context);
    const std::string text = block.str();
    const long bytes = static_cast<long>(text.size());
    if (bound_ != 0 && bad_count_ > 1 && bytes > byte_bound_ - bytes_written_) {
      writing_ = false;
      stopped_by_bytes_ = true;
      ++unwritten_;
      return;
    }
    bytes_written_ += bytes;
    result_ << text;
    result_.flush();
  }

  // The line that counts the paths left out, and why; empty when none was.
  std::string unwritten_line() const {
    if (unwritten_ == 0) return "";
    std::ostringstream line;
    line << unwritten_ << " MORE PATHS NOT WRITTEN (";
    if (stopped_by_bytes_)
      line << "THE NEXT WOULD TAKE THE PATHS WRITTEN PAST " << byte_bound_
           << " BYTES)";
    else
      line << "AT MOST " << bound_ << " ARE WRITTEN)";
    line << '\n';
    return line.str();
  }

private:
  std::ostream& result_;
  b_automaton& automaton_;
  concrete_trace* first_violation_;
  long bound_;
  long byte_bound_;
  long bad_count_ = 0;
  long unwritten_ = 0;
  long bytes_written_ = 0;
  bool writing_ = true;
  bool stopped_by_bytes_ = false;
  std::function<past_limit_answer(int turn)> cheap_try_;
  int turn_ = 0;
  past_limit_answer answer_ = undecided();

  static past_limit_answer undecided() {
    past_limit_answer answer;
    answer.decided = false;
    return answer;
  }
};

// A counterexample of the prover as a path: the input cube of each step
// (every input, a free starting value at the first step only), the watched
// output 1 until the last step, where it is 0.
FSM_context counterexample_path(b_automaton& automaton,
                                const std::string& watched,
                                const concrete_trace& trace) {
  vorbel_manager* manager = automaton.manager_associe();
  FSM_context path;
  path.define_manager(manager);
  path.add_state(automaton.bdd_etat_init());
  const bdd output = manager->Bdd_var_by_name(watched);
  const signal_layout layout = automaton.layout();
  for (std::size_t t = 0; t < trace.inputs.size(); ++t) {
    bdd cube = manager->Bdd_one();
    for (int j = static_cast<int>(trace.inputs[t].size()) - 1; j >= 0; --j) {
      if (t > 0 && is_starting_value(automaton.input_names[j])) continue;
      const bdd variable = manager->Bdd_var_by_index(layout.input(j));
      cube = manager->Bdd_and(
          trace.inputs[t][j] ? variable : manager->Bdd_not(variable), cube);
    }
    const bool last = t + 1 == trace.inputs.size();
    path.add_trans(cube, last ? manager->Bdd_not(output) : output,
                   manager->Bdd_one());
  }
  return path;
}

}  // namespace

int check_always_true_property(std::ostream& result, b_automaton* automaton,
                               int output_index,
                               concrete_trace* first_violation,
                               const explore_parameters& parameters,
                               const past_limit_prover& prover) {
  const std::string watched = automaton->nom_output(output_index);
  result << "CHECK PROPERTY: " << watched << " IS ALWAYS TRUE"
         << "\n\n";
  result.flush();

  const std::clock_t start = std::clock();
  std::function<past_limit_answer(int)> cheap_try;
  if (prover)
    cheap_try = [&prover, automaton, output_index](int turn) {
      return prover(*automaton, output_index, past_limit_effort::cheap(turn));
    };
  path_writer paths(result, *automaton, first_violation, parameters.path_bound,
                    parameters.path_byte_bound, std::move(cheap_try));
  // Without a prover to decide past the limit, the exploration runs to its
  // end: stopping would leave no verdict.
  explore_parameters within = parameters;
  if (!prover) within.work_limit = 0;
  const exploration_outcome found =
      explore_states(*automaton, watched, within, paths);
  throw_if_interrupted();
  result << paths.unwritten_line();

  const std::clock_t end = std::clock();
  const long seconds = static_cast<long>((end - start) / CLOCKS_PER_SEC);
  if (found.stopped && found.memory_full) {
    result << "EXPLORATION STOPPED IN " << seconds
           << " SECONDS AT ITS MEMORY BOUND OF " << found.memory_bound
           << " BYTES, AT DEPTH " << found.stop_depth << ", COVERING "
           << found.state_count << " REAL STATES:" << '\n';
  } else if (found.stopped) {
    result << "EXPLORATION STOPPED IN " << seconds
           << " SECONDS AT ITS LIMIT OF " << found.stop_share
           << " STEPS, AT DEPTH " << found.stop_depth << ", COVERING "
           << found.state_count << " REAL STATES:" << '\n';
  } else {
    result << "EXPLORATION TERMINATED IN " << seconds << " SECONDS,"
           << " COVERING " << found.state_count << " REAL STATES:" << '\n';
  }
  result << "   ==> FINDING " << found.bad_count << " BAD CASES... " << '\n';
  result.flush();
  if (found.bad_count != 0) return 0;
  if (!found.stopped || !prover) return 1;

  const past_limit_answer answer =
      paths.answer().decided
          ? paths.answer()
          : prover(*automaton, output_index, past_limit_effort::whole());
  throw_if_interrupted();
  if (answer.holds) {
    result << "PROVED BY " << answer.method << " AT DEPTH " << answer.depth
           << '\n';
    result.flush();
    return 1;
  }
  if (first_violation != nullptr) *first_violation = answer.trace;
  write_violation(result, 1,
                  counterexample_path(*automaton, watched, answer.trace));
  result << "FOUND BY " << answer.method << " AT DEPTH " << answer.depth
         << '\n';
  result.flush();
  return 0;
}

std::string result_file_failure_text(const std::string& result_file_name) {
  return "cannot create result file " + result_file_name;
}

int check_always_true_property(const std::string& result_file_name,
                               b_automaton* automaton,
                               const std::list<std::string>& /*output_names*/,
                               int output_index) {
  std::ofstream result(result_file_name);
  if (!result.is_open())
    std::cerr << result_file_failure_text(result_file_name) << std::endl;
  return check_always_true_property(result, automaton, output_index);
}
