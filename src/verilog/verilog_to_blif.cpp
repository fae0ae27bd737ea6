// Running the script and reading what it left: the top candidates, the
// asynchronous cells, yosys's message when it failed.
#include "verilog/verilog_to_blif.h"

#include "verilog/verilog_names.h"
#include "verilog/yosys_process.h"
#include "verilog/yosys_script.h"

#include <fstream>
#include <sstream>
#include <vector>

std::string missing_yosys_text(const std::string& source) {
  return "cannot read " + source +
         ": yosys, which turns Verilog into BLIF, is not installed "
         "(apt-get install yosys)";
}

std::string yosys_error_text(const std::string& source,
                             const std::string& yosys_message) {
  return "yosys cannot read " + source + ": " + yosys_message;
}

std::string ambiguous_top_text(const std::string& source,
                               const std::string& candidates) {
  return "cannot read " + source + ": it holds several top modules (" +
         candidates + "); --top NAME chooses one";
}

std::string no_module_text(const std::string& source) {
  return "cannot read " + source + ": it holds no Verilog module";
}

std::string unusable_file_name_text(const std::string& source,
                                    const std::string& why) {
  return "cannot hand " + source + " to yosys: " + why +
         ", which a yosys script cannot hold; rename the file";
}

std::string unusable_module_name_text(const std::string& top) {
  return "cannot hand the module name " + top +
         " to yosys: a name of printable characters without blanks, '\"', "
         "';' or '#' is needed";
}

// With count 1 this reads "1 flip-flop or latch is ... made it synchronous"; with count 3 it reads
// "3 flip-flops or latches are ... made them synchronous".
std::string asynchronous_cells_text(const std::string& source, long count) {
  const bool one = count == 1;
  return "warning: " + source + ": " + std::to_string(count) +
         (one ? " flip-flop or latch is" : " flip-flops or latches are") +
         " asynchronous (a reset, set or load, or a latch); async2sync in "
         "yosys made " +
         (one ? "it" : "them") + " synchronous, acting at the clock steps";
}

namespace {

// A file that is missing or cannot be read gives no lines rather than an error, so the listings
// built from it come out empty.
std::vector<std::string> file_lines(const std::string& path) {
  std::ifstream input(path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(input, line)) lines.push_back(line);
  return lines;
}

// A stream that has just been opened is good only if the file could be opened.
bool file_exists(const std::string& path) { return std::ifstream(path).good(); }

// The names of `ls`: the lines under "N modules:", two blanks in.
std::vector<std::string> listed_modules(const std::string& path) {
  std::vector<std::string> names;
  // The "N modules:" heading has no leading blanks, so it is skipped; a line shorter than two
  // bytes cannot compare equal and is skipped too.
  for (const std::string& line : file_lines(path))
    if (line.compare(0, 2, "  ") == 0) names.push_back(line.substr(2));
  return names;
}

// Each non-empty line is one cell listed by `select -list`; a missing or empty file gives 0, and
// then no warning is given.
long listed_objects(const std::string& path) {
  long count = 0;
  for (const std::string& line : file_lines(path))
    if (!line.empty()) ++count;
  return count;
}

// yosys's error: the line that holds "ERROR:" (with the file and line that
// come before it, as "counter.v:4: ERROR: ..."), "ERROR: " taken out, and
// the lines that continue it.
std::string yosys_message(const std::string& output_path) {
  // Only the first line that holds the marker is used, and every non-empty line after it, up to
  // the end of the output, is added after a blank. For example, "counter.v:4: ERROR: syntax error"
  // gives "counter.v:4: syntax error".
  const std::vector<std::string> lines = file_lines(output_path);
  const std::string marker = "ERROR: ";
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string::size_type found = lines[at].find(marker);
    if (found == std::string::npos) continue;
    std::string message =
        lines[at].substr(0, found) + lines[at].substr(found + marker.size());
    for (std::size_t next = at + 1; next < lines.size(); ++next)
      if (!lines[next].empty()) message += " " + lines[next];
    return message;
  }
  return "";
}

// For example, {"a", "b", "c"} gives "a, b, c".
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ", ") + name;
  return text;
}

// `how` keeps its default, refused; only `problem` is set.
verilog_translation refusal(const std::string& problem) {
  verilog_translation translation;
  translation.problem = problem;
  return translation;
}

// This is the fallback when yosys failed but its output holds no "ERROR: " line.
std::string ended_text(const process_end& end) {
  if (end.how == process_end::kind::killed_by_signal)
    return "yosys was ended by signal " + std::to_string(end.code);
  return "yosys ended with exit code " + std::to_string(end.code);
}

}  // namespace

verilog_translation translate_verilog(
    const std::string& source, const std::string& slot, const std::string& top,
    private_folder& folder, const std::function<bool()>& stop_requested) {
  // The names are checked before the folder is made, so a refused name never creates a folder.
  const std::string name_problem = yosys_file_name_problem(source);
  if (!name_problem.empty())
    return refusal(unusable_file_name_text(source, name_problem));
  if (!top.empty() && !yosys_module_name_usable(top))
    return refusal(unusable_module_name_text(top));
  std::string folder_problem;
  // The folder is made on first use only; a second call finds it already made, and the files of
  // each slot are kept apart by their names.
  if (!folder.make(folder_problem))
    return refusal("cannot read " + source +
                   ": no private folder for yosys's files (" + folder_problem +
                   ")");

  const yosys_files files = slot_files(folder.path(), slot);
  {
    // The script is written in its own scope, so the stream is closed before yosys reads the file;
    // a flush that fails refuses the source.
    std::ofstream script(files.script);
    script << yosys_script(source, top, files);
    if (!script.flush())
      return refusal("cannot read " + source + ": cannot write " +
                     files.script);
  }
  // `-s` runs the script file, and `-q` keeps yosys's log out of files.output.
  const process_end end = run_process({"yosys", "-q", "-s", files.script},
                                      files.output, stop_requested);
  verilog_translation translation;
  switch (end.how) {
    // A stop carries no problem text; the caller sees the `stopped` end.
    case process_end::kind::stopped:
      translation.how = verilog_translation::end::stopped;
      return translation;
    case process_end::kind::not_found:
      return refusal(missing_yosys_text(source));
    case process_end::kind::not_started:
      // `code` holds the error number that posix_spawnp returned.
      return refusal("cannot read " + source + ": yosys cannot be started (" +
                     std::to_string(end.code) + ")");
    case process_end::kind::exited:
    // A failed run may still have written the tops file, so both kinds of end go on to the checks
    // below.
    case process_end::kind::killed_by_signal: break;
  }

  // The candidates are listed before hierarchy, which may fail on them.
  if (top.empty() && file_exists(files.tops)) {
    // This is checked only without --top. A missing tops file means yosys stopped before the tee,
    // and the failure check below reports it.
    const std::vector<std::string> tops = listed_modules(files.tops);
    // Several candidates refuse the file even when yosys exited 0 after choosing one by -auto-top.
    if (tops.size() > 1)
      return refusal(ambiguous_top_text(source, joined(tops)));
    if (tops.empty()) return refusal(no_module_text(source));
  }
  // Success needs both exit code 0 and a BLIF file on disk; a missing BLIF is reported as yosys's
  // error.
  const bool succeeded = end.how == process_end::kind::exited && end.code == 0;
  if (!succeeded || !file_exists(files.blif)) {
    const std::string message = yosys_message(files.output);
    return refusal(
        yosys_error_text(source, message.empty() ? ended_text(end) : message));
  }
  // Asynchronous cells only add a warning; the translation is still written.
  const long asynchronous = listed_objects(files.asynchronous);
  if (asynchronous > 0)
    translation.warning = asynchronous_cells_text(source, asynchronous);
  translation.how = verilog_translation::end::written;
  translation.blif = files.blif;
  return translation;
}
