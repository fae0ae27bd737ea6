// End to end: yosys's flip-flop cells and hierarchy, written by hand. Each
// synchronous cell is checked against a plain .latch fed by a table of the
// next-state function its name says (polarities of enable and reset, reset
// value, which of the two wins); both registers are named q and have no
// initial value, so they start alike. A cell read with a polarity turned
// around must differ. Asynchronous cells and a model that instantiates
// itself are refused.
#include "orvane_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string header = ".model m\n.inputs clk r e d\n.outputs y\n";
const std::string output = ".names q y\n1 1\n";

// A .latch q, fed by the table of next(r, e, d, q).
std::string reference(
    const std::function<bool(bool r, bool e, bool d, bool q)>& next) {
  std::string rows;
  for (int v = 0; v < 16; ++v) {
    const bool r = v & 8, e = v & 4, d = v & 2, q = v & 1;
    if (next(r, e, d, q))
      rows += std::string(r ? "1" : "0") + (e ? "1" : "0") + (d ? "1" : "0") +
              (q ? "1" : "0") + " 1\n";
  }
  return header + ".names r e d q n\n" + rows + ".latch n q re clk 3\n" +
         output + ".end\n";
}

std::string cell(const std::string& type) {
  return header + ".subckt " + type + " C=clk D=d E=e Q=q R=r\n" + output +
         ".end\n";
}

bool equivalent(const std::string& first, const std::string& second) {
  scratch_folder folder;
  write_file(folder.file("one.blif"), first);
  write_file(folder.file("two.blif"), second);
  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, folder.path());
  EXPECT_EQ(outcome.exit_code, 0) << outcome.standard_error;
  return outcome.standard_output.find(" are equivalent\n") != std::string::npos;
}

struct cell_case {
  const char* type;
  const char* turned;  // the same cell with one polarity turned around
  std::function<bool(bool r, bool e, bool d, bool q)> next;
};

const cell_case cell_cases[] = {
    {"$_DFF_P_", "$_DFFE_PP_", [](bool, bool, bool d, bool) { return d; }},
    {"$_FF_", "$_DFFE_PN_", [](bool, bool, bool d, bool) { return d; }},
    {"$_DFFE_PN_", "$_DFFE_PP_",
     [](bool, bool e, bool d, bool q) { return !e ? d : q; }},
    {"$_SDFF_PN1_", "$_SDFF_PP1_",
     [](bool r, bool, bool d, bool) { return !r ? true : d; }},
    {"$_SDFF_NP0_", "$_SDFF_NP1_",
     [](bool r, bool, bool d, bool) { return r ? false : d; }},
    {"$_SDFFE_PP0N_", "$_SDFFCE_PP0N_",
     [](bool r, bool e, bool d, bool q) { return r ? false : (!e ? d : q); }},
    {"$_SDFFCE_PN1P_", "$_SDFFE_PN1P_",
     [](bool r, bool e, bool d, bool q) { return e ? (!r ? true : d) : q; }},
};

TEST(yosys_cells, each_synchronous_cell_is_its_next_state_function) {
  for (const cell_case& c : cell_cases) {
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(equivalent(cell(c.type), reference(c.next)));
    EXPECT_FALSE(equivalent(cell(c.turned), reference(c.next)));
  }
}

TEST(yosys_cells, asynchronous_cells_are_refused_with_the_yosys_command) {
  for (const char* type : {"$_DFF_PN0_", "$_DFFE_PP1P_", "$_DFFSR_PPP_",
                           "$_ALDFF_PP_", "$_DLATCH_P_"}) {
    SCOPED_TRACE(type);
    scratch_folder folder;
    write_file(folder.file("one.blif"), cell(type));
    write_file(folder.file("two.blif"), cell("$_DFF_P_"));
    const process_outcome outcome =
        run_orvane_headless({"one", "two"}, folder.path());
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(
        outcome.standard_error,
        "one.blif, line 4: cell " + std::string(type) +
            " is not a synchronous flip-flop; async2sync (or dffunmap) in yosys"
            " makes it synchronous\npreparsing of blif file failed ! aborting "
            "...\n");
  }
}

// Two levels of hierarchy: a register inside each instance, internal
// signals that never meet the user's, the same circuit written flat.
TEST(yosys_cells, hierarchy_is_flattened) {
  const std::string hierarchical =
      ".model top\n.inputs a b\n.outputs y\n"
      ".subckt pair x=a z=t\n.subckt pair x=t z=u\n.names u b y\n11 1\n.end\n"
      ".model pair\n.inputs x\n.outputs z\n.subckt delay i=x o=m\n.names m "
      "z\n0 1\n.end\n"
      ".model delay\n.inputs i\n.outputs o\n.latch i s 0\n.names s o\n1 "
      "1\n.end\n";
  const std::string flat =
      ".model top\n.inputs a b\n.outputs y\n.latch a s1 0\n.names s1 t\n0 1\n"
      ".latch t s2 0\n.names s2 u\n0 1\n.names u b y\n11 1\n.end\n";
  EXPECT_TRUE(equivalent(hierarchical, flat));
  EXPECT_TRUE(equivalent(hierarchical, hierarchical));
  const std::string one_inverter_less =
      ".model top\n.inputs a b\n.outputs y\n.latch a s1 0\n.names s1 t\n1 1\n"
      ".latch t s2 0\n.names s2 u\n0 1\n.names u b y\n11 1\n.end\n";
  EXPECT_FALSE(equivalent(hierarchical, one_inverter_less));
}

TEST(yosys_cells, a_model_that_instantiates_itself_is_refused) {
  scratch_folder folder;
  write_file(
      folder.file("one.blif"),
      ".model top\n.inputs a\n.outputs y\n.subckt loop i=a o=y\n.end\n"
      ".model loop\n.inputs i\n.outputs o\n.subckt again i=i o=o\n.end\n"
      ".model again\n.inputs i\n.outputs o\n.subckt loop i=i o=o\n.end\n");
  write_file(folder.file("two.blif"),
             ".model top\n.inputs a\n.outputs y\n.names a y\n1 1\n.end\n");
  const process_outcome outcome =
      run_orvane_headless({"one", "two"}, folder.path());
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.standard_error,
            "one.blif, line 14: model loop instantiates itself\n"
            "preparsing of blif file failed ! aborting ...\n");
}

}  // namespace
