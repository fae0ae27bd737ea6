// The prover that decides past the exploration's limit (src/prove/), given
// to the always-true check as its past_limit_prover: its outcome in the
// check's terms, its engine and depth on a terminal while it runs.
#pragma once

#include "prove/prove.h"
#include "verify/past_limit.h"

// The prover with `parameters`. While it runs, standard error,
// when it is a terminal, shows one line with the engine and its depth or
// frame, erased at the end; a signal's request to stop (run_interruption.h)
// ends it with run_interrupted.
past_limit_prover sat_prover(
    const prove_parameters& parameters = prove_parameters());
