// Indented decision-tree dumps of a vorbel_manager's diagrams, written by
// the fatal internal-error reports before the process ends.
//
// Nodes print with their visit number (from Bdd_incremental_id) and their
// order index. A decision node shared by several paths is dumped in full the
// first time and named by its number afterwards; variable nodes and the
// terminal print every time they are met.
#include "bdd/vorbel_internal.h"

namespace {

long dump_index(const bdd_node* node) {
  if (node->manager == nullptr) return -3;
  if (node->var_id < 0) return node->var_id;
  return bdd_state(*node->manager).index_of_id[node->var_id];
}

bool is_variable_node(const bdd_node* node) {
  return node->then_node != nullptr && node->else_node != nullptr &&
         node->then_node->var_id < 0 && node->else_node->var_id < 0 &&
         node->else_link == -1;
}

}  // namespace

std::ostream& vorbel_manager::Print_bdd_structure(std::ostream& os,
                                                  const bdd& f) {
  Bdd_clear_marks(f.node());
  Bdd_incremental_id(f.node(), 0);
  Bdd_clear_marks(f.node());
  if (f.link_type() == 1) return Print_bdd_structure_loc(os, 0, f.node());
  os << "not(" << std::endl;
  Print_bdd_structure_loc(os, 5, f.node());
  os << "   )" << std::endl;
  return os;
}

std::ostream& vorbel_manager::Print_bdd_structure_loc(std::ostream& os,
                                                      int indent,
                                                      bdd_node* node) {
  if (node == nullptr) return os;
  if (node->mark) {
    Chars(' ', indent, os);
    os << "already found node: " << node->number << std::endl;
    return os;
  }
  const char* label = "1";
  if (node->var_id >= 0) label = var_names[node->var_id].c_str();
  const auto describe = [&]() {
    os << " (node: " << node->number << ",index: " << dump_index(node) << ")"
       << std::endl;
  };
  if (node->var_id < 0) {
    Chars(' ', indent, os);
    os << "1";
    describe();
    return os;
  }
  if (is_variable_node(node)) {
    Chars(' ', indent, os);
    os << label;
    describe();
    return os;
  }
  node->mark = 1;
  Chars(' ', indent, os);
  os << "if " << label;
  describe();
  Print_bdd_structure_loc(os, indent + 2, node->then_node);
  Chars(' ', indent, os);
  os << "else (not " << label << ")" << std::endl;
  if (node->else_link == 1) {
    Print_bdd_structure_loc(os, indent + 2, node->else_node);
  } else {
    Chars(' ', indent + 2, os);
    os << "not(" << std::endl;
    Print_bdd_structure_loc(os, indent + 6, node->else_node);
    Chars(' ', indent + 2, os);
    os << "   )" << std::endl;
  }
  return os;
}

void vorbel_manager::Chars(char c, int count, std::ostream& os) {
  for (int i = 0; i < count; ++i) os << c;
}
