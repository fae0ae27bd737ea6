// The equivalence run: both BLIF files read by one reader and one scanner,
// the product of their automata with the equivalence observer, its checks,
// the always-true check of "equiv" and the verdict.
//
// A run refuses a product it cannot judge: a combinational cycle (named on
// standard error), outputs that cannot be paired (among them an output
// "equiv" of one file, which would merge with the observer's), and names two
// product signals would share. A result file that cannot be created, or not
// written to the end (a full disk), is named on standard error; the verdict
// is still given, with exit code 1. A log that cannot be written to the end
// is named likewise when the run ends. A not-equivalent verdict also writes
// the waveform of the first violating path (waveform_file.h), before the
// verdict is shown; that file fails like the result file.
#include "equivalence_run.h"

#include "class_blif_parser.h"
#include "equivalence_observer.h"
#include "message_window.h"
#include "name_clashes.h"
#include "run_start.h"
#include "verify.h"
#include "waveform_file.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <list>

namespace {

constexpr int message_width = 80;
const std::string observer_output = "equiv";

// The log and the result file of the run, flushed by whatever ends the
// process, so that each holds what was written to it so far.
std::ofstream* run_log = nullptr;
std::ofstream* run_result = nullptr;
std::string run_result_name;
std::string unwritten_waveform_name;  // a waveform file not written to the end

void flush_run_files()
{
    if (run_log != nullptr)
        run_log->flush();
    if (run_result != nullptr)
        run_result->flush();
}

struct run_streams {
    std::ifstream& first_input;
    std::ifstream& second_input;
    std::ofstream& log;
};

[[noreturn]] void end(run_streams& streams, class_blif_parser* reader, int exit_code)
{
    streams.first_input.close();
    streams.second_input.close();
    delete reader;
    if (run_result != nullptr && run_result->is_open()) {
        run_result->close();
        if (run_result->fail()) {
            std::cerr << result_write_failure_text(run_result_name) << std::endl;
            exit_code = EXIT_FAILURE;
        }
    }
    if (!unwritten_waveform_name.empty()) {
        std::cerr << waveform_write_failure_text(unwritten_waveform_name) << std::endl;
        exit_code = EXIT_FAILURE;
    }
    end_run(streams.log, exit_code);
}

// Pre-parse, restart the scanner on the file, parse; a syntax error is shown
// in the big window and ends the run, a refused file ends it.
b_automaton* read_automaton(class_blif_parser* reader, const std::string& blif_name,
                            std::ifstream& input, run_streams& streams)
{
    reader->preparse(input, blif_name);  // read once: pipes and FIFOs work
    reader->lexer->yyrestart(&input);
    const int status = reader->parse(streams.log, 1);
    if (status == blif_refused)  // its message is on standard error already
        end(streams, reader, EXIT_FAILURE);
    if (status != blif_accepted) {
        fl_show_Sbigmessages("parsing error in file " + blif_name, message_width);
        end(streams, reader, EXIT_FAILURE);
    }
    return reader->automaton;
}

bool has_output(b_automaton* automaton, const std::string& name)
{
    const std::vector<std::string>& outputs = automaton->output_names;
    return std::find(outputs.begin(), outputs.end(), name) != outputs.end();
}

std::string names_of(b_automaton* product, const std::list<long>& indexes)
{
    std::string text;
    for (const long index : indexes) {
        if (!text.empty())
            text += ", ";
        text += product->manager_associe()->Name_var_by_index(index);
    }
    return text;
}

}  // namespace

void equivalence_run(const std::string& first_blif, const std::string& second_blif,
                     const std::string& result_name, std::ifstream& first_input,
                     std::ifstream& second_input, std::ofstream& log)
{
    run_log = &log;
    std::atexit(flush_run_files);
    run_streams streams{first_input, second_input, log};

    class_blif_parser* reader = new class_blif_parser();
    reader->lexer = new blifFlexLexer(&first_input, &log);
    b_automaton* first = read_automaton(reader, first_blif, first_input, streams);
    b_automaton* second = read_automaton(reader, second_blif, second_input, streams);

    b_automaton* product = observateur_equivalence(first, second);
    const std::list<long> cycle = product->sort();
    if (!cycle.empty()) {
        std::cerr << "ERROR! combinational cycle in " << first_blif << " or " << second_blif
                  << ", through: " << names_of(product, cycle) << std::endl;
        end(streams, reader, EXIT_FAILURE);
    }

    // An output "equiv" of only one file merged with the observer's own.
    const bool unpaired_equiv =
        has_output(first, observer_output) != has_output(second, observer_output);
    const std::list<std::string> outputs = product->outputs_list();
    if (outputs.size() > 1 || unpaired_equiv) {
        std::string text = "ERROR!\n\n The following outputs list can't be comparated:\n";
        for (const std::string& name : outputs)
            if (name != observer_output || unpaired_equiv)
                text += "\n   - " + name;
        fl_show_Sbigmessages(text, message_width);
        std::cout << "File " << first_blif << " and file " << second_blif
                  << " differ on outputs !" << std::endl;
        end(streams, reader, EXIT_FAILURE);
    }

    const std::list<std::string> clashes = repeated_signal_names(*product);
    if (!clashes.empty()) {
        for (const std::string& name : clashes)
            std::cerr << "ERROR! in the product of " << first_blif << " and " << second_blif
                      << ", two signals are named " << name << std::endl;
        end(streams, reader, EXIT_FAILURE);
    }

    std::ofstream result(result_name);
    run_result = &result;
    run_result_name = result_name;
    const bool result_created = result.is_open();
    if (!result_created)
        std::cerr << result_file_failure_text(result_name) << std::endl;
    FSM_context first_violation;
    const int holds = check_always_true_property(result, product, product->nb_outputs() - 1,
                                                 &first_violation);
    bool waveform_created = true;
    if (holds == 0) {
        const std::string waveform_name = waveform_file_name(result_name);
        const waveform_outcome outcome =
            write_waveform_file(waveform_name, product, first, first_blif, second,
                                second_blif, first_violation);
        if (outcome == waveform_outcome::not_created) {
            std::cerr << waveform_creation_failure_text(waveform_name) << std::endl;
            waveform_created = false;
        } else if (outcome == waveform_outcome::not_written) {
            unwritten_waveform_name = waveform_name;
        }
    }

    if (holds != 0) {
        std::cout << "File " << first_blif << " and file " << second_blif << " are equivalent"
                  << std::endl;
    } else {
        const std::string text = "File " + first_blif + " and file " + second_blif
                                 + "\n\n     are not equivalent !!!\n\n" + " open file: "
                                 + result_name + " for understanding ...";
        std::cout << text << std::endl;
        fl_show_Sbigmessages(text, message_width);
    }
    end(streams, reader, result_created && waveform_created ? EXIT_SUCCESS : EXIT_FAILURE);
}
