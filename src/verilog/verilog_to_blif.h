// One Verilog file to one BLIF file, through yosys and the one script
// (yosys_script.h), in the run's private folder. What can go wrong is one
// line for standard error: a file name yosys cannot be handed, no yosys,
// yosys's own error (with the file and line where it gives them), a file
// with several top modules and no --top, a file with no module.
#pragma once

#include "verilog/private_folder.h"

#include <functional>
#include <string>

struct verilog_translation {
  enum class end { written, refused, stopped };
  end how = end::refused;
  std::string blif;     // the BLIF written, when written
  std::string warning;  // said on standard error when async2sync changed
                        // cells; empty otherwise
  std::string problem;  // the line that says why not, when refused
};

// The texts of the refusals, for `source` as the user named it.
std::string missing_yosys_text(const std::string& source);
std::string yosys_error_text(const std::string& source,
                             const std::string& yosys_message);
std::string ambiguous_top_text(const std::string& source,
                               const std::string& candidates);
std::string no_module_text(const std::string& source);
std::string unusable_file_name_text(const std::string& source,
                                    const std::string& why);
std::string unusable_module_name_text(const std::string& top);
std::string asynchronous_cells_text(const std::string& source, long count);

// Runs yosys on `source` into `folder` (made on first use) under the file
// names of `slot`; `top` is --top's value (empty: the only top module).
// stop_requested is polled while yosys runs.
verilog_translation translate_verilog(
    const std::string& source, const std::string& slot, const std::string& top,
    private_folder& folder, const std::function<bool()>& stop_requested);
