// Text forms of functions of a vorbel_manager: one product, and a function
// as a sum of products from one of the cover methods, with separators,
// negation marks and name affixes chosen by the caller. Literals are written
// in variable order, products in cover order.
#include "bdd/vorbel_internal.h"

#include <vector>

std::string vorbel_manager::Print_product_to_String_pref_suff(
    const char* and_sep, const char* not_prefix, const char* not_suffix,
    const bdd& f, const char* prefix, const char* suffix) {
  if (Bdd_is_zero_tautologic(f)) return "0";
  if (Bdd_is_one_tautologic(f)) return "1";
  std::vector<int> literals(var_count);
  Bdd_to_literals(f, literals.data());
  std::string text;
  bool first = true;
  for (int32_t i = 0; i < var_count; ++i) {
    if (literals[i] == 2) continue;
    bool negative = literals[i] == 0;
    if (!first) text += and_sep;
    first = false;
    if (negative) text += not_prefix;
    text += prefix;
    text += var_names[id_of_index[i]];
    text += suffix;
    if (negative) text += not_suffix;
  }
  return text;
}

std::string vorbel_manager::Print_sop_to_String_pref_suff(
    const char* or_sep, const char* and_sep, const char* not_prefix,
    const char* not_suffix, const bdd& f, const char* prefix,
    const char* suffix, int method) {
  std::list<bdd> cover;
  Bdd_sop(f, cover, method);
  if (cover.empty()) return "0";
  std::string text;
  bool first = true;
  for (const bdd& product : cover) {
    if (!first) text += or_sep;
    first = false;
    text += Print_product_to_String_pref_suff(and_sep, not_prefix, not_suffix,
                                              product, prefix, suffix);
  }
  return text;
}

void vorbel_manager::Print_sop(const char* or_sep, const char* and_sep,
                               const char* not_prefix, const char* not_suffix,
                               std::ostream& os, const bdd& f, int method) {
  os << Print_sop_to_String_pref_suff(or_sep, and_sep, not_prefix, not_suffix,
                                      f, "", "", method);
}
