// The adapter from prove_always_true to the check's past_limit_answer.
#include "verify/sat_prover.h"

#include "prove/prove.h"
#include "run/messages.h"
#include "run/run_interruption.h"
#include "run/terminal_line.h"

#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace {

// "bounded model checking" -> "BOUNDED MODEL CHECKING", in the result
// file's capitals.
std::string in_capitals(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

past_limit_answer run_prover(const prove_parameters& parameters,
                             b_automaton& automaton, int output_index,
                             past_limit_effort effort) {
  // On a terminal, the engine and its depth, rewritten as they change and
  // erased when the prover ends (also when a signal unwinds it).
  const std::optional<prove_parameters> bounds =
      effort.complete ? parameters : parameters.cheap_try(effort.turn);
  past_limit_answer answer;
  answer.decided = false;
  if (!bounds) return answer;  // a turn that would try nothing new
  terminal_line line(standard_error_is_terminal());
  prove_outcome outcome = prove_always_true(
      automaton, *bounds,
      [&line](const prove_progress& progress) {
        throw_if_interrupted();
        const std::string text = "prover: " + progress.engine + ", depth " +
                                 std::to_string(progress.depth);
        if (line.terminal())
          line.show(text);
        else
          say(text, message_level::verbose);
      },
      output_index);
  answer.decided = outcome.decided;
  if (!answer.decided) return answer;
  answer.holds = outcome.always_true;
  answer.method = in_capitals(outcome.method);
  answer.depth = outcome.depth;
  answer.trace = outcome.trace;
  answer.invariant = std::move(outcome.invariant);
  return answer;
}

}  // namespace

past_limit_prover sat_prover(const prove_parameters& parameters) {
  return [parameters](b_automaton& automaton, int output_index,
                      past_limit_effort effort) {
    return run_prover(parameters, automaton, output_index, effort);
  };
}
