// Test helper: the value of a function under an assignment of its variables.
#pragma once

#include <vector>

#include "bdd/vorbel.h"

// `values[i]` is the value of the variable of index i.
bool bdd_value(const bdd& f, const std::vector<bool>& values);
