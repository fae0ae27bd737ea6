// Growth of the operation cache (see operation_cache.h): the first use
// allocates the table, later growth doubles it and re-places the entries.
#include "operation_cache.h"

void bdd_operation_cache::grow() {
  if (entries_.empty()) {
    entries_.assign(kInitialEntries, entry{0, 0, nullptr, 0, 0});
    mask_ = kInitialEntries - 1;
    return;
  }
  std::vector<entry> old;
  old.swap(entries_);
  entries_.assign(old.size() * 2, entry{0, 0, nullptr, 0, 0});
  mask_ = entries_.size() - 1;
  for (const entry& e : old)
    if (e.node != nullptr) entries_[slot(e.code, e.first, e.second)] = e;
}
