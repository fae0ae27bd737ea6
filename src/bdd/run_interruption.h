// Interrupting a run: a signal handler asks for it, the long loops of every
// phase poll for it (the reader at each token, the searches at each state,
// the prover between its SAT calls and inside them, the diagram engine each
// time its node storage grows) and unwind with run_interrupted, which the
// driver's run catches. The request is a flag of type sig_atomic_t, the one
// thing a handler may set. It lives beside the diagram engine, the lowest
// layer, so that every layer may poll it.
#pragma once

// Called from a signal handler: asks the run to stop, remembering the signal.
void request_interruption(int signal_number);

// The signal that asked for the interruption, 0 while none did.
int interruption_signal();

// Thrown by throw_if_interrupted once an interruption was asked for.
struct run_interrupted {
  int signal_number;
};

// Throws run_interrupted when an interruption was asked for. Cheap enough
// for every step of a long loop.
void throw_if_interrupted();
