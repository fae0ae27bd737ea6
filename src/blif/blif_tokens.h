// The token codes of the BLIF grammar, as the scanner returns them:
// TOKEN_NL 258, TOKEN_model 259, TOKEN_inputs 260, TOKEN_outputs 261,
// TOKEN_latch 262, TOKEN_names 263, TOKEN_end 264, TOKEN_ZERO 265,
// TOKEN_ONE 266, TOKEN_indif 267, TOKEN_ident 268; 0 is the end of input.
// They are generated with the grammar (parse_blif.y); bliflex() is how the
// grammar asks the current reader's scanner for the next one.
#pragma once

#include "parse_blif.hpp"
