// Growth of the operation cache (see operation_cache.h): the first use
// allocates the table, later growth doubles it and re-places the entries.
#include "bdd/operation_cache.h"

uint64_t bdd_cache_lookups = 0;

void bdd_operation_cache::grow() {
  if (entries_.empty()) {
    entries_ = bdd_zeroed_array<entry>(kInitialEntries);
    mask_ = kInitialEntries - 1;
    return;
  }
  bdd_zeroed_array<entry> old(entries_.size() * 2);
  old.swap(entries_);
  mask_ = entries_.size() - 1;
  for (size_t k = 0; k < old.size(); ++k)
    if (old[k].node != nullptr)
      entries_[slot(old[k].code, old[k].first, old[k].second)] = old[k];
}
