// The pre-parse pass: states and actions over the words of a file. A run
// asked to stop (run_interruption.h) stops at the next word.
#include "blif/preparse_pass.h"

#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "blif/preparse_words.h"
#include "run/run_interruption.h"

namespace {

enum class preparse_state {
  before_model,
  model_header,
  inputs,
  outputs,
  tables,
  latch,
  latch_fields,
  after_end
};

bool is_cover_word(const std::string& word) {
  return !word.empty() && word.find_first_not_of("01-") == std::string::npos;
}

class preparse_pass {
public:
  explicit preparse_pass(const std::string& text) : words_(text) {}

  collected_signals run() {
    std::string word;
    while (!words_.at_end()) {
      throw_if_interrupted();
      words_.read(word);
      act_on(word);
    }
    signals_.exdc_line = words_.exdc_line();
    signals_.dropped_dot_word = words_.first_dropped_dot_word();
    signals_.dropped_dot_line = words_.first_dropped_dot_line();
    return std::move(signals_);  // the pass runs once
  }

private:
  void act_on(std::string& word) {
    switch (state_) {
      case preparse_state::before_model:
        if (word == ".model") state_ = preparse_state::model_header;
        break;
      case preparse_state::model_header:
        // Anything but a directive is the model's name.
        leave_on_directive(word,
                           {".inputs", ".outputs", ".names", ".latch", ".end"});
        break;
      case preparse_state::inputs:
        // A repeated .inputs line adds to the inputs.
        if (!leave_on_directive(
                word, {".inputs", ".outputs", ".names", ".latch", ".end"}) &&
            !note(word, kind_input, signals_.inputs))
          signals_.repeated_inputs.emplace_back(words_.word_line(), word);
        break;
      case preparse_state::outputs:
        if (!leave_on_directive(word,
                                {".outputs", ".names", ".latch", ".end"}) &&
            !note(word, kind_output, signals_.outputs))
          signals_.repeated_outputs.emplace_back(words_.word_line(), word);
        break;
      case preparse_state::tables:
        if (is_cover_word(word) || is_directive(word)) {
          // The last name before a table's rows (or the next directive,
          // for a table without rows) is the signal it drives.
          if (!table_name_.empty())
            note(table_name_, kind_table_output, signals_.table_outputs);
          table_name_.clear();
        }
        if (leave_on_directive(word, {".end", ".latch", ".names"})) break;
        if (is_cover_word(word)) break;
        table_name_ = word;
        {
          unsigned char& kinds = kinds_[word];
          if ((kinds & (kind_input | kind_output | kind_latch_output |
                        kind_local)) != 0)
            break;
          kinds |= kind_local;
          signals_.locals.insert(word);
        }
        break;
      case preparse_state::latch:
        if (leave_on_directive(word, {".end", ".names"})) break;
        read_latch_line(word);
        state_ = preparse_state::latch_fields;
        latch_fields_dropped_ = 0;
        break;
      case preparse_state::latch_fields:
        // Up to three words (type, control, initial value) before the next
        // directive belong to the latch line and name no signal.
        if (leave_on_directive(word, {".end", ".latch", ".names"})) break;
        if (latch_fields_dropped_ < 3 && !is_directive(word)) {
          ++latch_fields_dropped_;
          signals_.latch_field_lists.back().push_back(word);
          break;
        }
        state_ = preparse_state::tables;
        act_on(word);
        break;
      case preparse_state::after_end: signals_.words_after_end = true; break;
    }
  }

  // The latch input is `word`; the latch output is the next word, read
  // whatever it is.
  void read_latch_line(std::string& word) {
    note(word, kind_latch_input, signals_.latch_inputs);
    signals_.latch_input_list.push_back(word);
    words_.read(word);
    note(word, kind_latch_output, signals_.latch_outputs);
    signals_.latch_output_list.push_back(word);
    signals_.latch_field_lists.emplace_back();
  }

  static bool is_directive(const std::string& word) {
    if (word.empty() || word[0] != '.') return false;
    for (const char* directive :
         {".model", ".inputs", ".outputs", ".latch", ".names", ".end"})
      if (word == directive) return true;
    return false;
  }

  // Moves to the state of `word` when it is one of `directives`.
  bool leave_on_directive(const std::string& word,
                          std::initializer_list<const char*> directives) {
    if (word.empty() || word[0] != '.') return false;
    for (const char* directive : directives) {
      if (word != directive) continue;
      state_ = next_state(word);
      return true;
    }
    return false;
  }

  static preparse_state next_state(const std::string& directive) {
    if (directive == ".inputs") return preparse_state::inputs;
    if (directive == ".outputs") return preparse_state::outputs;
    if (directive == ".names") return preparse_state::tables;
    if (directive == ".latch") return preparse_state::latch;
    return preparse_state::after_end;
  }

  // What each name was met as so far, a bit per set of collected_signals:
  // a name is looked up once per reading in one hash table, instead of in
  // the ordered sets, and enters each of those once.
  enum name_kind : unsigned char {
    kind_input = 1,
    kind_output = 2,
    kind_latch_input = 4,
    kind_latch_output = 8,
    kind_local = 16,
    kind_table_output = 32,
  };

  // Enters `name` in `names`, the set of `kind`; false when it was there.
  bool note(const std::string& name, name_kind kind,
            std::set<std::string>& names) {
    unsigned char& kinds = kinds_[name];
    if ((kinds & kind) != 0) return false;
    kinds |= kind;
    names.insert(name);
    return true;
  }

  std::unordered_map<std::string, unsigned char> kinds_;
  preparse_word_reader words_;
  preparse_state state_ = preparse_state::before_model;
  int latch_fields_dropped_ = 0;
  std::string table_name_;  // the last name of the table being read
  collected_signals signals_;
};

}  // namespace

collected_signals collect_signals(const std::string& text) {
  return preparse_pass(text).run();
}
