// Flattening a file's models, and the yosys flip-flop cells they hold,
// into one model.
#include "blif/hierarchy.h"

#include "blif/preparse_words.h"
#include "blif/yosys_cells.h"

#include <functional>
#include <map>
#include <set>

namespace {

// A line as the passes see it: comments dropped, continued lines joined,
// cut into words; `line` is the file's line where it begins.
struct logical_line {
  int line;
  std::vector<std::string> words;
};

// read_line clears `current`'s words and sets its line each time, so one object serves every line,
// each copied into the result.
std::vector<logical_line> logical_lines(const std::string& text) {
  std::vector<logical_line> lines;
  preparse_word_reader reader(text);
  logical_line current{1, {}};
  while (reader.read_line(current.words, current.line))
    lines.push_back(current);
  return lines;
}

struct model {
  std::string name;
  std::vector<std::string> ports;   // inputs and outputs
  std::vector<logical_line> lines;  // from .model to .end
};

bool is(const logical_line& line, const char* directive) {
  return line.words[0] == directive;
}

// Each formal of a .subckt line (from its third word on) and its actual.
std::map<std::string, std::string> connections(const logical_line& line) {
  // Words without '=' are skipped, and a formal given twice keeps its last actual: "a=x b=y a=z"
  // gives {a: z, b: y}.
  std::map<std::string, std::string> connected;
  for (std::size_t i = 2; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos)
      connected[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return connected;
}

class flattener {
public:
  // A .model line always opens a new model; inside .exdc the first .end closes only that section,
  // so the next .end closes the model.
  explicit flattener(const std::vector<logical_line>& lines) : lines_(lines) {
    for (const logical_line& line : lines_) {
      if (is(line, ".model")) {
        models_.push_back({line.words.size() > 1 ? line.words[1] : "", {}, {}});
        in_model_ = true;
      }
      if (!in_model_) {
        // Words after the last .end are dropped with the models' text.
        if (models_.empty()) before_models_.push_back(line);
        continue;
      }
      model& m = models_.back();
      m.lines.push_back(line);
      if (is(line, ".inputs") || is(line, ".outputs"))
        m.ports.insert(m.ports.end(), line.words.begin() + 1, line.words.end());
      if (is(line, ".exdc"))
        in_exdc_ = true;
      else if (is(line, ".end") && in_exdc_)
        in_exdc_ = false;
      else if (is(line, ".end"))
        in_model_ = false;
    }
    // Built after models_ stops growing, so the pointers stay valid; of two models with one name,
    // the first is kept.
    for (const model& m : models_) by_name_.emplace(m.name, &m);
  }

  // The exact form of plainly_flat's byte search: a second model, or a line whose first word is
  // .subckt or .conn; such words inside comments no longer count.
  bool needed() const {
    if (models_.size() > 1) return true;
    for (const logical_line& line : lines_)
      if (is(line, ".subckt") || is(line, ".conn")) return true;
    return false;
  }

  // The first model is the top and keeps its names unchanged.
  flattened_text run() {
    for (const logical_line& line : before_models_) emit(line.line, line.words);
    if (!models_.empty())
      emit_model(
          models_.front(), [](const std::string& name) { return name; }, true);
    result_.changed = true;
    return result_;
  }

private:
  using name_map = std::function<std::string(const std::string&)>;

  void emit(int line, const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
      text += (text.empty() ? "" : " ") + word;
    result_.text += text + "\n";
    result_.lines.push_back(line);
  }

  // stack_ holds the models expanded on the current path, which emit_instance checks to find a
  // model that reaches itself.
  void emit_model(const model& m, const name_map& name_of, bool top) {
    stack_.insert(m.name);
    bool in_table = false;
    bool in_exdc = false;
    for (const logical_line& line : m.lines) {
      if (!result_.error.empty()) return;
      const std::vector<std::string>& w = line.words;
      const bool directive = w[0][0] == '.';
      // In an instance, .exdc lines and lines that are neither directives nor table rows are
      // dropped; only the top keeps them.
      if (in_exdc || (!directive && !in_table)) {
        if (top) emit(line.line, w);
        if (in_exdc && is(line, ".end")) in_exdc = false;
        continue;
      }
      if (!directive) {  // a cover row
        emit(line.line, w);
        continue;
      }
      // Only .names opens a table; any other directive ends it.
      in_table = is(line, ".names");
      // An instance's header and .end vanish; its ports are already the caller's signals.
      if (is(line, ".model") || is(line, ".inputs") || is(line, ".outputs") ||
          is(line, ".end")) {
        if (top) emit(line.line, w);
      } else if (is(line, ".exdc")) {
        in_exdc = true;
        if (top) emit(line.line, w);
      } else if (is(line, ".names")) {
        std::vector<std::string> mapped{w[0]};
        for (std::size_t i = 1; i < w.size(); ++i)
          mapped.push_back(name_of(w[i]));
        emit(line.line, mapped);
      } else if (is(line, ".latch")) {
        // Only input and output are renamed; type, control and initial value stay as written.
        std::vector<std::string> mapped = w;
        for (std::size_t i = 1; i < w.size() && i < 3; ++i)
          mapped[i] = name_of(w[i]);
        emit(line.line, mapped);
      } else if (is(line, ".conn")) {
        // Becomes a buffer: ".names A B" with the row "1 1"; any other word count stays as
        // written.
        if (w.size() == 3) {
          emit(line.line, {".names", name_of(w[1]), name_of(w[2])});
          emit(line.line, {"1", "1"});
        } else {
          emit(line.line, w);
        }
      } else if (is(line, ".subckt") && w.size() > 1) {
        emit_instance(line, name_of);
      } else {
        emit(line.line, w);
      }
    }
    stack_.erase(m.name);
  }

  void emit_instance(const logical_line& line, const name_map& name_of) {
    const std::string& type = line.words[1];
    const std::map<std::string, std::string> connected = connections(line);
    const auto found = by_name_.find(type);
    // An unknown type is tried as a yosys cell only when it starts with "$_"; otherwise the line
    // stays as written.
    if (found == by_name_.end()) {
      if (type.compare(0, 2, "$_") == 0 &&
          emit_cell(line, type, connected, name_of)) {
        result_.yosys_cells = true;
        return;
      }
      emit(line.line, line.words);
      return;
    }
    // A type already on stack_ reaches itself, directly or through other models; the error points
    // at this .subckt line.
    if (stack_.count(type) != 0) {
      result_.error_line = line.line;
      result_.error = "model " + type + " instantiates itself";
      return;
    }
    const model& sub = *found->second;
    // instances_ counts across the whole flattening, so nested instances get distinct suffixes: in
    // the second instance made, of model and2, signal t becomes t#and22, with the mark in place of
    // '#'.
    const std::string suffix = std::string(1, internal_name_mark) + type +
                               std::to_string(++instances_);
    std::set<std::string> ports(sub.ports.begin(), sub.ports.end());
    emit_model(
        sub,
        [&, suffix, ports](const std::string& name) {
          // A connected port maps through the caller's name_of, so nested instances reach
          // top-level names; any other name, unconnected ports included, takes the suffix.
          const auto actual = connected.find(name);
          if (ports.count(name) != 0 && actual != connected.end())
            return name_of(actual->second);
          return name + suffix;
        },
        false);
  }

  // A yosys flip-flop cell as the lines that stand for it; false for a
  // cell that is none of them (yosys_cells.h).
  bool emit_cell(const logical_line& line, const std::string& type,
                 const std::map<std::string, std::string>& connected,
                 const name_map& name_of) {
    const yosys_cell_lines cell =
        lines_of_yosys_cell(type, [&](const char* port) {
          const auto actual = connected.find(port);
          return actual == connected.end() ? std::string()
                                           : name_of(actual->second);
        });
    if (!cell.is_cell) return false;
    // Returning true here keeps the .subckt line from being copied as well.
    if (!cell.error.empty()) {
      result_.error_line = line.line;
      result_.error = cell.error;
      return true;
    }
    for (const std::vector<std::string>& words : cell.lines)
      emit(line.line, words);
    return true;
  }

  // A reference: the lines must outlive the flattener.
  const std::vector<logical_line>& lines_;
  std::vector<logical_line> before_models_;
  std::vector<model> models_;
  std::map<std::string, const model*> by_name_;
  std::set<std::string> stack_;
  bool in_model_ = false;
  bool in_exdc_ = false;
  int instances_ = 0;
  flattened_text result_;
};

}  // namespace

namespace {

// True when the text plainly needs no flattening: no ".subckt" or ".conn"
// anywhere in it and ".model" at most once. A look for bytes, much cheaper
// than cutting a large file into lines; any text it is unsure of goes to
// the full pass.
bool plainly_flat(const std::string& text) {
  if (text.find(".subckt") != std::string::npos ||
      text.find(".conn") != std::string::npos)
    return false;
  const std::size_t first_model = text.find(".model");
  // Searching again one byte past the first match means ".model" twice anywhere, even in a
  // comment, sends the text to the full pass.
  return first_model == std::string::npos ||
         text.find(".model", first_model + 1) == std::string::npos;
}

}  // namespace

flattened_text flatten_hierarchy(const std::string& text) {
  if (plainly_flat(text)) return {};
  // Kept in this scope because the flattener holds a reference to it.
  const std::vector<logical_line> lines = logical_lines(text);
  flattener flat(lines);
  if (!flat.needed()) return {};
  return flat.run();
}
