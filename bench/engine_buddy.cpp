// The engine comparison, BuDDy's side: the workloads of engine_workloads.h
// built with BuDDy (Debian libbdd-dev) under the same variable order. Each
// run starts BuDDy afresh with a node table and cache large enough that
// the comparison measures the operations, not garbage collection.
#include <bdd.h>

#include "engine_timing.h"

namespace {

void quiet_gc(int, bddGbcStat*) {}

class buddy_engine {
public:
  using F = bdd;

  buddy_engine() {
    bdd_init(1000000, 100000);
    bdd_gbc_hook(quiet_gc);
    bdd_setcacheratio(4);
  }
  ~buddy_engine() { bdd_done(); }

  void begin(int variables) {
    bdd_setvarnum(variables);
    variables_ = variables;
  }
  F var(int i) { return bdd_ithvar(i); }
  F one() { return bddtrue; }
  F zero() { return bddfalse; }
  F conj(const F& f, const F& g) { return f & g; }
  F disj(const F& f, const F& g) { return f | g; }
  F exclusive(const F& f, const F& g) { return f ^ g; }
  F negate(const F& f) { return !f; }
  double satisfying(const F& f) { return bdd_satcount(f); }

private:
  int variables_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return engine_workloads::measure_all<buddy_engine>(argc, argv);
}
