// A circuit of many registers whose states are many: `width` registers,
// each loading an input of its own, and an output that reads the first
// `read` of them (all of them by default). The initial state alone has
// 2^width next states, and as many cases.
#pragma once

#include <string>

std::string wide_loader(int width, int read = -1);
