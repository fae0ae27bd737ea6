// The text of the one yosys script, and the folder's file names.
#include "verilog/yosys_script.h"

#include "verilog/verilog_names.h"

// In each `t:` term, '?' and '*' are yosys patterns over the cell type name; the lowercase types
// are coarse cells, and the `$_..._` ones are their gate-level forms.
const char* const asynchronous_cells_selection =
    "t:$adff t:$adffe t:$aldff t:$aldffe t:$dffsr t:$dffsre t:$sr "
    "t:$dlatch t:$adlatch t:$dlatchsr "
    "t:$_DFF_???_ t:$_DFFE_????_ t:$_ALDFF_* t:$_ALDFFE_* t:$_DFFSR_* "
    "t:$_DFFSRE_* t:$_SR_* t:$_DLATCH_* t:$_DLATCHSR_*";

// For a folder P and the slot "first", this gives P/first.ys, P/first.out, P/first.tops,
// P/first.async and P/first.blif, in the order of yosys_files' fields.
yosys_files slot_files(const std::string& folder, const std::string& slot) {
  const std::string base = folder + "/" + slot;
  return {base + ".ys", base + ".out", base + ".tops", base + ".async",
          base + ".blif"};
}

// Only `source` is quoted. The folder paths and `top` are written bare, which relies on the
// folder's plain characters and on top passing yosys_module_name_usable. The lists of top
// candidates and asynchronous cells are taken before the passes that change what they would show.
std::string yosys_script(const std::string& source, const std::string& top,
                         const yosys_files& files) {
  const std::string reader =
      is_systemverilog_argument(source) ? "read_verilog -sv " : "read_verilog ";
  const std::string hierarchy = top.empty()
                                    ? "hierarchy -check -auto-top\n"
                                    : "hierarchy -check -top " + top + "\n";
  return reader + yosys_file_argument(source) + "\n" + "tee -q -o " +
         files.tops + " ls * t:* %M %d\n" + hierarchy + "proc\n" + "flatten\n" +
         "memory\n" + "tee -q -o " + files.asynchronous + " select -list " +
         asynchronous_cells_selection + "\n" + "async2sync\n" + "techmap\n" +
         "opt_clean\n" + "dffunmap\n" + "write_blif " + files.blif + "\n";
}
