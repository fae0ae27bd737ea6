// Orderings of the equations by date, and the equations a combinational
// cycle shows through its dates.
//
// Within one date, indexes ascend. Only dates from 0 to nb_level inclusive
// are listed.
#include "expressions/Bddexpressionwood.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "expressions/Bddexpression.h"

namespace {

// The (date, index) pairs of the equations whose date lies in 0..nb_level,
// sorted by date then index; `descending` reverses the dates only.
template <typename DateOf>
std::list<long> sorted_by_date(const Bddexpressionwood& w, DateOf date_of,
                               bool descending) {
  std::vector<std::pair<long, long>> keyed;
  for (long j = 0; j < w.nb_bdd_vars; ++j) {
    if (w.exp_table[j] == nullptr) continue;
    long date = date_of(j);
    if (date < 0 || date > w.nb_level) continue;
    keyed.emplace_back(descending ? -date : date, j);
  }
  std::sort(keyed.begin(), keyed.end());
  std::list<long> order;
  for (const auto& entry : keyed) order.push_back(entry.second);
  return order;
}

}  // namespace

std::list<long> Bddexpressionwood::earliest_sort() const {
  return sorted_by_date(
      *this, [this](long j) { return long(exp_table[j]->early_date); }, false);
}

std::list<long> Bddexpressionwood::latest_sort() const {
  return sorted_by_date(
      *this, [this](long j) { return long(late_dates[j]); }, true);
}

std::list<long> Bddexpressionwood::loop_detection() {
  if (nb_level == 0) compute_dates();
  std::list<long> looping;
  if (nb_level <= nb_bdd_vars || nb_bdd_vars <= 0) return looping;
  for (long j = 0; j < nb_bdd_vars; ++j) {
    Bddexpression* e = exp_table[j];
    if (e == nullptr) continue;
    if (e->early_date > nb_bdd_vars || late_dates[j] > nb_bdd_vars)
      looping.push_back(j);
  }
  return looping;
}
