// The reached states of the search: a set of full cubes while it can be,
// the union of its members otherwise.
#include "reached_states.h"

reached_states::reached_states(vorbel_manager* manager, int state_var_count)
    : manager_(manager), state_var_count_(static_cast<std::size_t>(state_var_count)),
      union_(manager->Bdd_zero())
{
}

// A cube of one literal per state variable: a single path to the constant
// one, every node with one edge to the constant zero.
bool reached_states::is_full(const bdd& state) const
{
    const bdd_node* one = manager_->one_node;
    const bdd_node* node = state.node();
    if (node == nullptr || node->support.size() != state_var_count_)
        return false;
    int link = state.link_type();
    while (node != one) {
        const int else_link = link * node->else_link;
        if (node->then_node == one && link == -1) {
            link = else_link;
            node = node->else_node;
        } else if (node->else_node == one && else_link == -1) {
            node = node->then_node;
        } else {
            return false;
        }
    }
    return link == 1;
}

// Handles of one manager are equal exactly when node and link are: the
// node's address with the link in its lowest bit, which alignment leaves 0.
std::uintptr_t reached_states::key(const bdd& state)
{
    return reinterpret_cast<std::uintptr_t>(state.node()) | (state.link_type() == 1 ? 0 : 1);
}

void reached_states::switch_to_union()
{
    members_only_ = false;
    for (const bdd& state : added_)
        union_ = manager_->Bdd_or(union_, state);
    members_.clear();
    added_.clear();
}

bool reached_states::includes(const bdd& state)
{
    if (members_only_) {
        if (members_.count(key(state)) != 0)
            return true;
        if (is_full(state))
            return false;
        switch_to_union();
    }
    return manager_->Bdd_imply(state, union_) != 0;
}

void reached_states::add(const bdd& state)
{
    if (members_only_ && is_full(state)) {
        members_.insert(key(state));
        added_.push_back(state);
        return;
    }
    if (members_only_)
        switch_to_union();
    union_ = manager_->Bdd_or(union_, state);
}
