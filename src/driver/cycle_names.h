// The signals of a combinational cycle as the user wrote them: the product
// names a signal of the first file autom1_NAME and of the second autom2_NAME,
// and the observer's own signals (equiv and its comparisons) lie downstream
// of any cycle through an output without being part of what the user wrote.
#pragma once

#include <string>
#include <vector>

// "f, g in one.blif", or "f in one.blif and h in two.blif" when both files
// have signals in the cycle; internal suffixes (from '#' on) dropped, each
// name once, in the order of product_names.
std::string cycle_signals_text(const std::vector<std::string>& product_names,
                               const std::string& first_blif,
                               const std::string& second_blif);
