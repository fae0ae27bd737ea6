// Random small sequential circuits as BLIF texts, the same text for the
// same seed on every machine (std::mt19937 is fully specified).
#pragma once

#include <string>

// A circuit of two inputs (a, b), three registers (starting at 0, 1 or
// free), six two-input gates of random covers and two outputs (o, p).
std::string random_circuit(unsigned seed);
