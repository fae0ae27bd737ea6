// Equations named by their variables, and a forest over a fresh manager
// built with them, for the expression forest's tests.
#pragma once

#include <initializer_list>
#include <list>
#include <set>
#include <sstream>
#include <string>

#include "expressions/expressions.h"

// The equation name = f entered in `wood`, the forest over `manager`; the
// forest keeps it.
inline Bddexpression* define_equation(vorbel_manager& manager,
                                      Bddexpressionwood* wood,
                                      const std::string& name, const bdd& f,
                                      int type = 0) {
  return new Bddexpression(name, wood, manager.Bdd_var_by_name(name), f, 0, 0,
                           type);
}

struct Forest {
  // The forest owns its manager.
  vorbel_manager* manager = new vorbel_manager();
  Bddexpressionwood* wood = new Bddexpressionwood(manager);

  Forest() = default;
  explicit Forest(std::initializer_list<const char*> names) {
    for (const char* name : names) wood->New_var_last(name);
  }
  ~Forest() { delete wood; }
  Forest(const Forest&) = delete;
  Forest& operator=(const Forest&) = delete;

  bdd var(const std::string& name) { return manager->Bdd_var_by_name(name); }
  long index(const std::string& name) {
    return manager->Index_var_by_name(name);
  }
  bdd And(const bdd& f, const bdd& g) { return manager->Bdd_and(f, g); }
  bdd Or(const bdd& f, const bdd& g) { return manager->Bdd_or(f, g); }
  bdd Not(const bdd& f) { return manager->Bdd_not(f); }
  bdd one() { return manager->Bdd_one(); }
  bdd zero() { return manager->Bdd_zero(); }

  Bddexpression* define(const std::string& name, const bdd& f, int type = 0) {
    return define_equation(*manager, wood, name, f, type);
  }
  Bddexpression* equation(const std::string& name) {
    return wood->exp_table[index(name)];
  }
  const index_set& users_of(const std::string& name) {
    return wood->users[index(name)];
  }
};

inline std::string set_form(const std::set<long>& s) {
  std::ostringstream text;
  text << s;
  return text.str();
}

inline std::string address_of(const void* p) {
  std::ostringstream text;
  text << p;
  return text.str();
}
