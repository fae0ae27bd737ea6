// Test helper: the value of a function under an assignment of its variables.
#ifndef ORVANE_TESTS_BLIF_BDD_VALUE_H
#define ORVANE_TESTS_BLIF_BDD_VALUE_H

#include <vector>

#include "vorbel.h"

// `values[i]` is the value of the variable of index i.
bool bdd_value(const bdd& f, const std::vector<bool>& values);

#endif
