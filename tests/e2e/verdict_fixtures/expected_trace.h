// The log an accepted BLIF file leaves: one line per reduction of the BLIF
// grammar, "group[,alternative] --> message", worked out from the file's
// structure (model, inputs, outputs, then its tables and latches in order).
#pragma once

#include <string>
#include <vector>

namespace verdict_fixtures {

// A .names table (names, then rows such as "0-1 1") or a .latch line (names
// = latch input and output, initial value "0" or "1").
struct blif_item {
  bool latch = false;
  std::vector<std::string> names;
  std::vector<std::string> rows;
  std::string initial_value;
};

inline blif_item table(std::vector<std::string> names,
                       std::vector<std::string> rows) {
  return {false, std::move(names), std::move(rows), ""};
}

inline blif_item latch(const std::string& input, const std::string& output,
                       const std::string& initial_value) {
  return {true, {input, output}, {}, initial_value};
}

inline std::string trace_line(int group, int alternative,
                              const std::string& message) {
  std::string line = std::to_string(group);
  if (alternative != 1) line += "," + std::to_string(alternative);
  return line + " --> " + message + "\n";
}

inline std::string identifier_list_trace(
    const std::vector<std::string>& names) {
  std::string trace;
  for (std::size_t i = 0; i < names.size(); ++i) {
    trace += trace_line(6, 1, names[i]);
    trace += i == 0 ? trace_line(5, 1, "creation liste ident")
                    : trace_line(5, 2, "ajout ident liste");
  }
  return trace;
}

inline std::string row_trace(const std::string& row) {
  std::string trace;
  bool first = true;
  for (const char value : row) {
    if (value == ' ') continue;
    if (value == '0')
      trace += trace_line(18, 1, "operateur ``0 logique''");
    else if (value == '1')
      trace += trace_line(18, 2, "operateur ``1 logique''");
    else
      trace += trace_line(18, 3, "indiferent detecte :");
    trace += first ? trace_line(17, 1, " liste de var a 1 element")
                   : trace_line(17, 2, " add var liste");
    first = false;
  }
  return trace + trace_line(16, 1, "produit");
}

inline std::string expected_trace(const std::string& model,
                                  const std::vector<std::string>& inputs,
                                  const std::vector<std::string>& outputs,
                                  const std::vector<blif_item>& items) {
  std::string trace = trace_line(6, 1, model) +
                      trace_line(19, 1, "nom circuit") +
                      trace_line(2, 1, "definition nom declaration");
  trace += inputs.empty() ? trace_line(3, 1, "definition liste inputs vide")
                          : identifier_list_trace(inputs) +
                                trace_line(3, 2, "definition liste inputs");
  trace += outputs.empty() ? trace_line(4, 1, "definition liste output vide")
                           : identifier_list_trace(outputs) +
                                 trace_line(4, 2, "definition liste output");
  trace += trace_line(7, 1, "equation booleenne gen seule");
  for (const blif_item& item : items) {
    if (item.latch) {
      trace +=
          trace_line(6, 1, item.names[0]) +
          trace_line(12, 1, "def var suivante") +
          trace_line(6, 1, item.names[1]) +
          trace_line(13, 1, "def var actuelle") +
          (item.initial_value == "0" ? trace_line(14, 1, "valeur initiale 0")
                                     : trace_line(14, 2, "valeur initiale 1")) +
          trace_line(9, 1, "def equation latch") +
          trace_line(8, 1, "equation de latch");
    } else {
      trace += identifier_list_trace(item.names) +
               trace_line(11, 1, "def declaration bool");
      for (std::size_t r = 0; r < item.rows.size(); ++r)
        trace += row_trace(item.rows[r]) +
                 (r == 0 ? trace_line(15, 1, "premier produit")
                         : trace_line(15, 2, "OR produit"));
      trace += item.rows.empty()
                   ? trace_line(10, 2, "def equation bool restreinte")
                   : trace_line(10, 1, "def equation bool");
      trace += trace_line(8, 1, "equation boolenne");
    }
    trace += trace_line(7, 2, "ajout equation gen liste");
  }
  return trace + trace_line(1, 1, "definition finale");
}

}  // namespace verdict_fixtures
