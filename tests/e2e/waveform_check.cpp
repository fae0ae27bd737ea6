// Replaying a dumped counterexample on the covers of the BLIF text.
#include "waveform_check.h"

#include "blif_simulation.h"
#include "vcd_reading.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace {

const std::string observer_output = "equiv";

// The input conditions of the steps of PATH: 1, as the result file prints
// them ("- CONDITION  ---> OUTPUTS ::").
std::vector<std::string> first_path_conditions(const std::string& result_text) {
  std::vector<std::string> conditions;
  const std::string heading = "PATH: 1\n";
  // Only the first occurrence counts, and the heading must end its line. Without it the result is
  // empty, which the caller reports as a missing path.
  const auto start = result_text.find(heading);
  if (start == std::string::npos) return conditions;
  std::istringstream lines(result_text.substr(start + heading.size()));
  // Reading stops at the first line not starting with "- ", such as a blank line or the next
  // heading. A line without "  ---> " keeps its whole remainder, because npos - 2 still exceeds
  // its length.
  for (std::string line; std::getline(lines, line) && line.rfind("- ", 0) == 0;)
    conditions.push_back(line.substr(2, line.find("  ---> ") - 2));
  return conditions;
}

// Example: split("a and b", " and ") gives {"a", "b"}. A text without the separator gives itself
// as one part, and an empty text gives {""}.
std::vector<std::string> split(const std::string& text,
                               const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
       from = at + separator.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// A register's name in the dump is its latch output, or an internal name
// that adds `#regK` to it (`q[0]#reg3`), or a bit of a vector of such
// registers (`q#reg[0]`).
std::string without_internal_suffix(std::string name) {
  // Only the first "#reg" and the digits right after it go. "q[0]#reg3" becomes "q[0]" and
  // "q#reg[0]" becomes "q[0]".
  const std::size_t hash = name.find("#reg");
  if (hash == std::string::npos) return name;
  std::size_t end = hash + 4;
  while (end < name.size() &&
         std::isdigit(static_cast<unsigned char>(name[end])) != 0)
    ++end;
  return name.erase(hash, end - hash);
}

// The dump at its samples: the time stamps 0, 10, 20, ... where the clock
// rises, each followed by one 5 ns later where it falls. Empty with `error`
// set when the time stamps or the clock are not so.
vcd_contents samples(const vcd_contents& dump, const std::string& clock,
                     std::string& error) {
  // The copy keeps every signal name and the other fields but no time stamps or values, so a
  // failed check returns it empty.
  vcd_contents sampled = dump;
  sampled.times.clear();
  for (auto& [name, values] : sampled.signals) values.clear();
  const auto clock_values = dump.signals.find(clock);
  if (clock_values == dump.signals.end()) {
    error = "no clock " + clock + " in the dump";
    return sampled;
  }
  // Time stamp i must be #5*i with the clock at 1 on even i and 0 on odd i. Example: #0 rise, #5
  // fall, #10 rise. Sample k is therefore dump index 2k.
  for (std::size_t i = 0; i < dump.times.size(); ++i) {
    const bool rises = i % 2 == 0;
    if (dump.times[i] != static_cast<long>(5 * i) ||
        clock_values->second[i] != (rises ? '1' : '0')) {
      error = "time stamp " + std::to_string(i) + " is #" +
              std::to_string(dump.times[i]) + " with the clock at " +
              clock_values->second[i];
      return sampled;
    }
    // Falls are checked but not kept, so each kept value string holds one character per rising
    // edge.
    if (!rises) continue;
    sampled.times.push_back(dump.times[i]);
    for (auto& [name, values] : sampled.signals)
      values += dump.signals.at(name)[i];
  }
  // An odd count means the last rise has no fall. The samples are still returned, and the caller
  // must test `error` first.
  if (dump.times.size() % 2 != 0)
    error = "the dump ends without the clock's last fall";
  return sampled;
}

// The registers map holds the current value of each latch, keyed by the latch's output name. The
// step map holds every value the covers gave for the current step.
struct replayed_circuit {
  blif_model model;
  std::string scope;  // full path of its scope in the dump
  std::map<std::string, std::string>
      register_signal;  // latch output -> dumped signal
  signal_values registers;
  signal_values step;  // every signal of the current step
};

class replay {
public:
  replay(const vcd_contents& dump, const std::string& top)
      : dump_(dump), top_(top) {}

  // t is a sample index, which is a step number, not a raw time stamp. Any character other than 0
  // or 1, such as x, fails with a message.
  bool value(const std::string& signal, std::size_t t, bool& bit,
             std::string& error) const {
    const auto found = dump_.signals.find(signal);
    if (found == dump_.signals.end()) {
      error = "no signal " + signal + " in the dump";
      return false;
    }
    const char c = found->second[t];
    if (c != '0' && c != '1') {
      error = signal + " is " + c + " at time stamp " + std::to_string(t);
      return false;
    }
    bit = c == '1';
    return true;
  }

  // Returns an empty string on a match. Otherwise it returns the read error or a message naming
  // both values.
  std::string expect(const std::string& signal, std::size_t t,
                     bool expected) const {
    bool bit = false;
    std::string error;
    if (!value(signal, t, bit, error)) return error;
    if (bit != expected)
      return signal + " is " + (bit ? "1" : "0") + " at time stamp " +
             std::to_string(t) + ", the covers give " + (expected ? "1" : "0");
    return "";
  }

  // A name of a condition: a shared input, or a circuit's signal under the
  // product's prefix autom1_ or autom2_.
  bool condition_name(const std::string& name, std::size_t t,
                      const replayed_circuit& first,
                      const replayed_circuit& second, bool& bit,
                      std::string& error) const {
    // A shared input, read as top.name, is tried first. Its error is dropped because the other
    // readings follow.
    std::string unused;
    if (value(top_ + "." + name, t, bit, unused)) return true;
    const replayed_circuit* circuits[] = {&first, &second};
    const std::string prefixes[] = {"autom1_", "autom2_"};
    for (int c = 0; c < 2; ++c) {
      // A name with the autom1_ prefix is looked up only in the first circuit's step values, and
      // autom2_ only in the second's. The #regK part is stripped first.
      if (name.rfind(prefixes[c], 0) != 0) continue;
      const auto found = circuits[c]->step.find(
          without_internal_suffix(name.substr(prefixes[c].size())));
      if (found != circuits[c]->step.end()) {
        bit = found->second;
        return true;
      }
    }
    // The first value of a register without one, an input the dump
    // leaves out: the register's dumped value at the first step.
    const std::string first_value = "#init";
    // Only at step 0, and only for a name ending in "#init". "q#init" takes q's value from
    // whichever circuit has q both as a step signal and as a register.
    if (t == 0 && name.size() > first_value.size() &&
        name.compare(name.size() - first_value.size(), first_value.size(),
                     first_value) == 0) {
      const std::string latch =
          name.substr(0, name.size() - first_value.size());
      for (const replayed_circuit* circuit : circuits) {
        const auto found = circuit->step.find(latch);
        if (found != circuit->step.end() &&
            circuit->registers.count(latch) != 0) {
          bit = found->second;
          return true;
        }
      }
    }
    error = "the condition names " + name + ", which the dump does not give";
    return false;
  }

  // The condition is read as a sum of products. For example, "a and not b or c" splits into "a and
  // not b" and "c". A literal holds when its bit differs from its negation flag.
  std::string check_condition(const std::string& condition, std::size_t t,
                              const replayed_circuit& first,
                              const replayed_circuit& second) const {
    // The constant condition "1" needs no signal.
    if (condition == "1") return "";
    for (const std::string& product : split(condition, " or ")) {
      bool holds = true;
      for (std::string literal : split(product, " and ")) {
        const bool negated = literal.rfind("not ", 0) == 0;
        if (negated) literal.erase(0, 4);
        bool bit = false;
        std::string error;
        // Every literal of a product is read even after one fails, so an unknown name in any
        // product that is reached ends the check with an error. Products after the first one that
        // holds are never read.
        if (!condition_name(literal, t, first, second, bit, error))
          return error;
        holds = holds && bit != negated;
      }
      if (holds) return "";
    }
    return "the dumped values at time stamp " + std::to_string(t) +
           " do not meet \"" + condition + "\"";
  }

private:
  // A reference: the replay must not outlive the dump it was built on.
  const vcd_contents& dump_;
  std::string top_;
};

std::string prepare(replayed_circuit& circuit, const vcd_contents& dump,
                    const replay& values) {
  for (const auto& [name, kind] : dump.kinds) {
    // Only reg-kind signals whose path starts with the circuit's scope and a dot are collected.
    if (kind != "reg" || name.rfind(circuit.scope + ".", 0) != 0) continue;
    const std::string local = name.substr(circuit.scope.size() + 1);
    // Two dumped names that strip to the same latch name share one entry, which lowers the count
    // checked below.
    circuit.register_signal[without_internal_suffix(local)] = name;
  }
  // The dump must hold exactly one register per latch of the model.
  if (circuit.register_signal.size() != circuit.model.latches.size())
    return circuit.scope + " holds " +
           std::to_string(circuit.register_signal.size()) +
           " registers, the file has " +
           std::to_string(circuit.model.latches.size());
  for (const blif_latch& latch : circuit.model.latches) {
    const auto signal = circuit.register_signal.find(latch.output);
    if (signal == circuit.register_signal.end())
      return "no register " + latch.output + " in " + circuit.scope;
    bool bit = false;
    std::string error;
    if (!values.value(signal->second, 0, bit, error)) return error;
    // A latch with initial '2' accepts either dumped start. Any initial other than '1' needs 0,
    // and '1' needs 1.
    if (latch.initial != '2' && bit != (latch.initial == '1'))
      return signal->second + " does not start at its initial value";
    // The registers start from their dumped values at sample 0, so free registers follow the run.
    circuit.registers[latch.output] = bit;
  }
  return "";
}

}  // namespace

std::string waveform_disagreement(const std::string& vcd_text,
                                  const std::string& result_text,
                                  const dumped_circuit& first,
                                  const dumped_circuit& second) {
  const vcd_contents written = read_vcd(vcd_text);
  if (!written.error.empty()) return "not a VCD file: " + written.error;
  if (written.scopes.empty()) return "the dump has no scope";
  // The first scope is the top scope. The clock, the inputs and "equiv" are read directly under
  // it.
  const std::string top = written.scopes.front();
  std::string clock_error;
  const vcd_contents dump = samples(written, top + ".clock", clock_error);
  if (!clock_error.empty()) return clock_error;
  const std::vector<std::string> conditions =
      first_path_conditions(result_text);
  if (conditions.empty()) return "the result file has no PATH: 1";
  const std::size_t steps = conditions.size();
  // There is one sample per step plus one more for the register values after the last step.
  // Example: 3 steps need 4 samples, which is 8 time stamps from #0 to #35.
  if (dump.times.size() != steps + 1)
    return std::to_string(dump.times.size()) + " samples for a path of " +
           std::to_string(steps) + " steps";

  const replay values(dump, top);
  // Each scope is made a full path by prefixing the top scope.
  replayed_circuit circuits[2] = {
      {read_blif_model(first.blif_text), top + "." + first.scope, {}, {}, {}},
      {read_blif_model(second.blif_text),
       top + "." + second.scope,
       {},
       {},
       {}}};
  for (replayed_circuit& circuit : circuits)
    if (const std::string error = prepare(circuit, dump, values);
        !error.empty())
      return error;

  for (std::size_t t = 0; t < steps; ++t) {
    signal_values inputs;
    for (const replayed_circuit& circuit : circuits)
      for (const std::string& input : circuit.model.inputs) {
        std::string error;
        // Inputs of both models go into one map keyed by their BLIF name, each read from the top
        // scope. A name shared by both circuits is read twice into the same entry.
        if (!values.value(top + "." + input, t, inputs[input], error))
          return error;
      }
    // A signal nothing drives reads 0, or the input of its name that the
    // dump gives when every value is checked.
    std::map<std::string, bool> undriven[2];
    for (int c = 0; c < 2; ++c)
      for (const std::string& name : undriven_signals(circuits[c].model)) {
        bool bit = false;
        std::string unused;
        // An undriven name reads 1 only when the dump has a top-level signal of that name at 1. A
        // missing signal, or an x or z value, gives 0.
        undriven[c][name] =
            values.value(top + "." + name, t, bit, unused) && bit;
      }
    bool all_equal = true;
    for (replayed_circuit& circuit : circuits) {
      signal_values given = inputs;
      // The pointer difference gives this circuit's index, 0 or 1, into undriven.
      for (const auto& [name, bit] : undriven[&circuit - circuits])
        given[name] = bit;
      for (const auto& [name, bit] : circuit.registers) {
        // Each register is checked against its dumped signal at this step before the covers use
        // it.
        if (const std::string e =
                values.expect(circuit.register_signal[name], t, bit);
            !e.empty())
          return e;
        given[name] = bit;
      }
      // The step's values feed three things: the output checks, the condition names, and the
      // registers' next values.
      circuit.step = evaluate_step(circuit.model, given);
      for (const std::string& output : circuit.model.outputs)
        if (const std::string e = values.expect(circuit.scope + "." + output, t,
                                                circuit.step[output]);
            !e.empty())
          return e;
    }
    const std::vector<std::string>& second_outputs = circuits[1].model.outputs;
    // Only outputs that exist in both models are compared. If no names are shared, all_equal stays
    // true.
    for (const std::string& output : circuits[0].model.outputs)
      if (std::find(second_outputs.begin(), second_outputs.end(), output) !=
          second_outputs.end())
        all_equal =
            all_equal && circuits[0].step[output] == circuits[1].step[output];
    if (const std::string e =
            values.expect(top + "." + observer_output, t, all_equal);
        !e.empty())
      return e;
    if (const std::string e =
            values.check_condition(conditions[t], t, circuits[0], circuits[1]);
        !e.empty())
      return e;
    // A path whose last step has every shared output agreeing shows no difference, so it fails.
    if (t + 1 == steps && all_equal)
      return "every pair of same-named outputs agrees at the last step";
    // Registers advance only after every check of the step. Each latch output takes the value its
    // input had in this step.
    for (replayed_circuit& circuit : circuits)
      for (const blif_latch& latch : circuit.model.latches)
        circuit.registers[latch.output] = circuit.step[latch.input];
  }
  // The final register values are checked at the extra sample, index steps, after the last step.
  for (const replayed_circuit& circuit : circuits)
    for (const auto& [name, bit] : circuit.registers)
      if (const std::string e =
              values.expect(circuit.register_signal.at(name), steps, bit);
          !e.empty())
        return e;
  return "";
}
