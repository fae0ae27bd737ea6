// Evaluating a function by walking its diagram.
#include "bdd_value.h"

bool bdd_value(const bdd& f, const std::vector<bool>& values)
{
  const vorbel_manager* manager = f.manager_ref();
  const bdd_node* node = f.node();
  int link = f.link_type();
  while (node->var_id >= 0) {
    if (values.at(manager->index_of_id[node->var_id])) {
      node = node->then_node;
    } else {
      link *= node->else_link;
      node = node->else_node;
    }
  }
  return link == 1;
}
