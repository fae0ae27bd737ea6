// Names around a Verilog argument: whether an argument is a Verilog file,
// the stem its run files take, and the file name as a line of a yosys
// script holds it.
#pragma once

#include <string>

// An argument ending in ".v" or ".sv" (and something before it).
bool is_verilog_argument(const std::string& argument);
// ".sv": read as SystemVerilog (read_verilog -sv).
bool is_systemverilog_argument(const std::string& argument);

// The argument without its ".v" or ".sv": "rtl/counter.v" gives
// "rtl/counter". Other arguments are given back unchanged.
std::string verilog_stem(const std::string& argument);

// Why yosys cannot be handed this file name safely, or "" when it can. A
// script line ends at a line end, and a double quote ends the quoted name
// early, so names holding a control character or a '"' are refused.
std::string yosys_file_name_problem(const std::string& file_name);

// The file name as the argument of read_verilog in a script: in double
// quotes (blanks, ';' and '#' stay in the name), with '\', '*', '?', '['
// and ']' escaped by a '\' (yosys expands file names as glob(3) patterns:
// unescaped, "a?.v" reads a1.v and a2.v, and "p\q.v" reads pq.v), and with
// "./" before a relative name that yosys would read otherwise (a leading
// '-' is an option, "+/" yosys's share folder, "~/" the home folder).
// Only for names yosys_file_name_problem accepts.
std::string yosys_file_argument(const std::string& file_name);

// A module name as --top gives it, when a script line can hold it bare
// (yosys takes pass arguments as words, without quotes): printable ASCII
// without blanks, '"', ';' or '#', not beginning with '-'.
bool yosys_module_name_usable(const std::string& name);
