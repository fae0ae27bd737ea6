// Buses in a waveform: the bits a circuit names `q[0]`, `q[1]`, ... are
// shown as one vector `q`, so that a viewer reads the number they make with
// its most significant bit first.
//
// The rule is conservative, so that a name is never bent into a bus it is
// not. A family is the scalars of one scope whose names are a base, an index
// in square brackets and, for a register whose name is also an output, the
// internal suffix `#reg` and digits (`q[0]#reg4`, grouped as `q#reg`). It
// becomes one vector when: the base is not empty; the family has two
// members or more, all of one kind (register or not); every index is a
// decimal integer written without a sign or leading zero; together they are
// every integer of one range; and no other signal of the scope is named
// like the vector. Any other family stays scalars, in place.
#pragma once

#include "waveform/vcd_writer.h"

#include <vector>

// The signals of one scope with each bus merged into one vector, declared
// [highest:lowest] and placed where its first bit was. Every signal given is
// a scalar.
std::vector<vcd_signal> group_buses(const std::vector<vcd_signal>& scalars);
