// The equivalence run: both BLIF files read by one reader and one scanner,
// the product of their automata with the equivalence observer, its checks,
// the always-true check of "equiv" and, for a difference, the line on
// standard error that names the outputs that part first, and the waveform.
//
// A run refuses a product it cannot judge: a combinational cycle, outputs
// that cannot be paired (among them an output "equiv" of one file, which
// would merge with the observer's), and names two product signals would
// share. Inputs that one file only declares are free inputs of the product:
// a pair the run judges gets a warning on standard error naming them. The
// streams of the run are locals here; every way out of the run
// closes them, so each file holds what was written to it. Nothing below
// ends the process: a scanner that cannot go on and a circuit of more
// signals than a forest holds throw, and end the run like the rest. A
// signal's request to stop (run_interruption.h) is polled in every phase
// and looked at again after each stage, and ends the run as
// run_end::interrupted.
//
// A result or waveform file of an earlier run with the run's names would
// read as this run's. A plain file of those names is removed before anything
// is read, so that none is left beside the files of a run killed before its
// end; a link is written through, as a file of its own, and removed at the
// end when the run did not write it.
#include "driver/equivalence_run.h"

#include "automata/equivalence_observer.h"
#include "automata/name_clashes.h"
#include "blif/class_blif_parser.h"
#include "certify/certify.h"
#include "driver/blif_file_reading.h"
#include "driver/one_file_inputs.h"
#include "driver/waveform_file.h"
#include "expressions/expressions.h"
#include "run/messages.h"
#include "run/run_interruption.h"
#include "verify/sat_prover.h"
#include "verify/verify.h"
#include "verilog/verilog.h"
#include "waveform/first_difference.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <new>

namespace {

const std::string observer_output = "equiv";

struct run_files {
  std::ifstream first_input;
  std::ifstream second_input;
  std::ofstream log;
  std::ofstream result;
  std::string unwritten_waveform;  // a waveform file not written to the end
};

// A folder opens as a stream on Linux but reads as nothing: it is no input.
bool readable_input(const std::ifstream& input, const std::string& name) {
  std::error_code ignored;
  return input.good() && !std::filesystem::is_directory(name, ignored);
}

// Each Verilog input is turned into BLIF in the run's private folder, and
// its stream reopened on that BLIF; the reader names it as the user did.
// False, with the outcome set, when one gives no BLIF.
bool translate_verilog_inputs(const run_file_names& names,
                              const command_options& options,
                              private_folder& folder, run_files& files,
                              run_outcome& outcome) {
  const struct {
    const std::string& name;
    const char* slot;
    std::ifstream& input;
  } inputs[] = {{names.first_blif, "first", files.first_input},
                {names.second_blif, "second", files.second_input}};
  for (const auto& input : inputs) {
    if (!is_verilog_argument(input.name)) continue;
    const verilog_translation translation =
        translate_verilog(input.name, input.slot, options.top_module, folder,
                          [] { return interruption_signal() != 0; });
    switch (translation.how) {
      case verilog_translation::end::stopped:
        outcome.end = run_end::interrupted;
        outcome.signal = interruption_signal();
        return false;
      case verilog_translation::end::refused:
        outcome.end = run_end::verilog_refused;
        outcome.message = translation.problem;
        return false;
      case verilog_translation::end::written: break;
    }
    if (!translation.warning.empty())
      std::cerr << translation.warning << std::endl;
    input.input.close();
    input.input.open(translation.blif);
    if (!input.input.good()) {
      outcome.end = run_end::input_not_opened;
      outcome.file = translation.blif;
      return false;
    }
  }
  return true;
}

// Memory refused to the run, by operator new or by the BDD engine (which
// calls the new-handler), unwinds to run_equivalence as std::bad_alloc. The
// handler before the run is put back after it.
class memory_refusal_unwinds {
public:
  memory_refusal_unwinds() : previous_(std::set_new_handler(refuse)) {}
  ~memory_refusal_unwinds() { std::set_new_handler(previous_); }
  memory_refusal_unwinds(const memory_refusal_unwinds&) = delete;
  memory_refusal_unwinds& operator=(const memory_refusal_unwinds&) = delete;

private:
  [[noreturn]] static void refuse() { throw std::bad_alloc(); }
  std::new_handler previous_;
};

// The reading of one file; its automaton is null when the file was not
// accepted.
blif_file_reading read_automaton(class_blif_parser& reader,
                                 const std::string& blif_name,
                                 std::ifstream& input, std::ofstream& log) {
  blif_file_reading reading = read_blif_file(reader, blif_name, input, log);
  // A reading the request to stop cut short is no verdict on the file.
  throw_if_interrupted();
  return reading;
}

bool has_output(b_automaton* automaton, const std::string& name) {
  const std::vector<std::string>& outputs = automaton->output_names;
  return std::find(outputs.begin(), outputs.end(), name) != outputs.end();
}

// The certificate of the verdict; a file it could not write is a failure
// of the run, after a line that says why when there is one.
void write_run_certificate(const run_file_names& names, b_automaton* product,
                           bool holds, const concrete_trace& violation,
                           const proof_invariant& proof, const bdd& reached,
                           const prove_parameters& parameters,
                           run_outcome& outcome) {
  const certificate_file_names files = certificate_names(names.result);
  const certificate_outcome written =
      write_certificate(files, *product, product->nb_outputs() - 1, holds,
                        violation, proof, reached, parameters,
                        [](const prove_progress&) { throw_if_interrupted(); });
  throw_if_interrupted();
  if (!written.witness_origin.empty())
    say(written.witness_origin, message_level::verbose);
  if (!written.problem.empty()) {
    std::cerr << written.problem << std::endl;
    outcome.file_failures.push_back(
        {output_file_failure::file_kind::certificate,
         output_file_failure::stage::creation,
         holds ? files.witness : files.trace});
  }
  for (const std::string& name : written.unwritten)
    outcome.file_failures.push_back(
        {output_file_failure::file_kind::certificate,
         output_file_failure::stage::creation, name});
}

// Reading, the product and its checks, the always-true check and the
// waveform: fills outcome (and opens files.result when a check runs).
void read_and_check(const run_file_names& names, const command_options& options,
                    const std::string& waveform_name, run_files& files,
                    run_outcome& outcome) {
  // Everything the run builds is released when it returns, the product
  // before the automata it came from; the reader's scanner and the reader
  // go last.
  class_blif_parser reader;
  const auto lexer =
      std::make_unique<blifFlexLexer>(&files.first_input, &files.log);
  reader.lexer = lexer.get();
  reader.free_open_values = options.free_values;
  const blif_file_reading first_reading =
      read_automaton(reader, names.first_blif, files.first_input, files.log);
  b_automaton* first = first_reading.automaton.get();
  const blif_file_reading second_reading =
      first == nullptr ? blif_file_reading()
                       : read_automaton(reader, names.second_blif,
                                        files.second_input, files.log);
  b_automaton* second = second_reading.automaton.get();
  if (second == nullptr) {
    const blif_file_reading& failed =
        first == nullptr ? first_reading : second_reading;
    outcome.end =
        failed.refused ? run_end::input_refused : run_end::syntax_error;
    outcome.location = failed.location;
    outcome.file = first == nullptr ? names.first_blif : names.second_blif;
    return;
  }

  const std::unique_ptr<b_automaton> product_object(
      observateur_equivalence(first, second));
  b_automaton* product = product_object.get();
  // From here on only the product's functions are read, and of the files'
  // automata only their names: their forests go now, before the search and
  // the prover (a third of what reading holds for the largest circuits).
  first->release_forest();
  second->release_forest();
  const std::list<long> cycle = product->sort();
  throw_if_interrupted();
  if (!cycle.empty()) {
    outcome.end = run_end::combinational_cycle;
    for (const long index : cycle)
      outcome.names.push_back(
          product->manager_associe()->Name_var_by_index(index));
    return;
  }

  // An output "equiv" of only one file merged with the observer's own.
  const bool unpaired_equiv =
      has_output(first, observer_output) != has_output(second, observer_output);
  const std::list<std::string> outputs = product->outputs_list();
  if (outputs.size() > 1 || unpaired_equiv) {
    outcome.end = run_end::unpaired_outputs;
    for (const std::string& name : outputs)
      if (name != observer_output || unpaired_equiv)
        outcome.names.push_back(name);
    return;
  }

  const std::list<std::string> clashes = repeated_signal_names(*product);
  if (!clashes.empty()) {
    outcome.end = run_end::name_clash;
    outcome.names.assign(clashes.begin(), clashes.end());
    return;
  }

  std::cerr << one_file_inputs_warning(names.first_blif, first_reading.inputs,
                                       names.second_blif,
                                       second_reading.inputs);
  files.result.open(names.result);
  if (!files.result.is_open())
    outcome.file_failures.push_back({output_file_failure::file_kind::result,
                                     output_file_failure::stage::creation,
                                     names.result});
  concrete_trace first_violation;
  // The invariant of the prover's proof, when a certificate will need it.
  proof_invariant proof;
  prove_parameters prover_parameters = options.prover;
  prover_parameters.keep_invariant = options.certificate;
  const past_limit_prover prover = sat_prover(prover_parameters);
  explore_parameters exploration = options.exploration;
  exploration.share_for_pair(first->state_var_count, second->state_var_count);
  // The states the exploration reached, when it decided the equivalence.
  bdd reached;
  if (options.certificate)
    exploration.reached_receiver = [&reached](const bdd& states) {
      reached = states;
    };
  const int holds = check_always_true_property(
      files.result, product, product->nb_outputs() - 1, &first_violation,
      exploration,
      [&prover, &proof](b_automaton& automaton, int output_index,
                        past_limit_effort effort) {
        past_limit_answer answer = prover(automaton, output_index, effort);
        if (answer.decided && answer.holds) proof = std::move(answer.invariant);
        return answer;
      });
  throw_if_interrupted();
  outcome.end = holds != 0 ? run_end::equivalent : run_end::not_equivalent;
  if (options.certificate)
    write_run_certificate(names, product, holds != 0, first_violation, proof,
                          reached, options.prover, outcome);
  if (holds == 0) {
    std::cerr << first_difference_line(product, {first, names.first_blif},
                                       {second, names.second_blif},
                                       first_violation);
    const waveform_outcome written =
        write_waveform_file(waveform_name, product, first, names.first_blif,
                            second, names.second_blif, first_violation);
    if (written == waveform_outcome::not_created)
      outcome.file_failures.push_back({output_file_failure::file_kind::waveform,
                                       output_file_failure::stage::creation,
                                       waveform_name});
    else if (written == waveform_outcome::not_written)
      files.unwritten_waveform = waveform_name;
    else
      outcome.waveform = waveform_name;
  }
}

// Closes an output stream; one that could not be written to the end is
// added to the failures.
void close_output(std::ofstream& stream, output_file_failure::file_kind kind,
                  const std::string& name, run_outcome& outcome) {
  if (!stream.is_open()) return;
  stream.close();
  if (stream.fail())
    outcome.file_failures.push_back(
        {kind, output_file_failure::stage::writing, name});
}

// unlink(2) takes files and links, never a folder, and allocates nothing,
// so that it serves after memory ran out too.
void remove_stale(const std::string& name) { ::unlink(name.c_str()); }

void remove_stale_plain_file(const std::string& name) {
  struct stat status {};
  if (::lstat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    remove_stale(name);
}

}  // namespace

run_outcome run_equivalence(const run_file_names& names,
                            const command_options& options) {
  // Named before anything is read: little may be allocated once memory ran out.
  const std::string waveform_name = waveform_file_name(names.result);
  run_outcome outcome;
  say_verbose_messages(options.verbose);
  remove_stale_plain_file(names.result);
  remove_stale_plain_file(waveform_name);
  if (options.certificate) {
    const certificate_file_names certificate = certificate_names(names.result);
    for (const std::string* name :
         {&certificate.model, &certificate.witness, &certificate.trace})
      remove_stale_plain_file(*name);
  }
  // Declared before the files, so that it goes after them.
  private_folder verilog_folder;
  run_files files;
  files.first_input.open(names.first_blif);
  files.second_input.open(names.second_blif);
  files.log.open(names.log);

  if (!readable_input(files.first_input, names.first_blif)) {
    outcome.end = run_end::input_not_opened;
    outcome.file = names.first_blif;
  } else if (!readable_input(files.second_input, names.second_blif)) {
    outcome.end = run_end::input_not_opened;
    outcome.file = names.second_blif;
  } else if (!files.log.is_open()) {
    outcome.end = run_end::log_not_created;
    outcome.file = names.log;
  } else if (translate_verilog_inputs(names, options, verilog_folder, files,
                                      outcome)) {
    const memory_refusal_unwinds memory_guard;
    try {
      read_and_check(names, options, waveform_name, files, outcome);
    } catch (const std::bad_alloc&) {
      outcome.end = run_end::out_of_memory;
    } catch (const run_interrupted& stop) {
      outcome.end = run_end::interrupted;
      outcome.signal = stop.signal_number;
    } catch (const blif_scanner_failure& failure) {
      outcome.end = run_end::scanner_failure;
      outcome.message = failure.what();
    } catch (const forest_capacity_exceeded& limit) {
      outcome.end = run_end::too_many_signals;
      outcome.message = limit.what();
    }
  }

  const bool result_written = files.result.is_open();
  // Write failures in the order the files were written: the result, the
  // waveform, and the log, which stays open to the end.
  close_output(files.result, output_file_failure::file_kind::result,
               names.result, outcome);
  if (!files.unwritten_waveform.empty())
    outcome.file_failures.push_back({output_file_failure::file_kind::waveform,
                                     output_file_failure::stage::writing,
                                     files.unwritten_waveform});
  close_output(files.log, output_file_failure::file_kind::log, names.log,
               outcome);

  if (!result_written) remove_stale(names.result);
  if (outcome.waveform.empty() && files.unwritten_waveform.empty())
    remove_stale(waveform_name);
  return outcome;
}
