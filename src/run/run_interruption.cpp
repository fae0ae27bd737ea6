// The interruption flag and its check.
#include "run/run_interruption.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t requested_by = 0;

}  // namespace

void request_interruption(int signal_number) { requested_by = signal_number; }

int interruption_signal() { return requested_by; }

void throw_if_interrupted() {
  if (requested_by != 0) throw run_interrupted{requested_by};
}
