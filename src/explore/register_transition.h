// The successors of a state computed from the composed next-state functions
// instead of an enumeration of cases.
//
// Evaluation splits a state's cases on products of the free variables (the
// inputs, and the signals no equation defines) until every equation is a
// constant. When every variable an equation reads that has an equation of its
// own comes before it in the latest-date order, every split is made on free
// variables only, and each final case holds the values the equations take,
// composed, on every input of its condition: the next states of the cases
// are then exactly the values the composed next-state functions take, and a
// case breaks the property exactly when the composed watched output is 0 on
// some input.
//
// This computes both in managers of its own. When the functions composed
// over the registers (at the top of the order) and the free variables stay
// small, they are built once, and a state walks down its registers without
// building anything. Otherwise each state composes the equations with its
// registers as constants, each equation kept under the values of the
// registers it reads for the states that give them again. The set of values
// of what is left, a vector of functions of the inputs, is then computed by
// cofactoring the vector on its top variable, memoised on the vector.
//
// This serves only when the set of states and whether the property holds
// matter, not which case reaches which state first.
#pragma once

#include "automata/b_automaton.h"
#include "explore/explore_parameters.h"
#include "explore/work_budget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class register_transition {
public:
  // Null when evaluation of this automaton is not the composed functions'
  // (an abstract equation, a register without a next-state equation, an
  // equation on a register, an output other
  // than the watched one with an equation, an equation split before a
  // signal it reads).
  // The functions of the inputs under a state and the sets of next states
  // live in managers of their own, rebuilt empty when one holds more than
  // `node_limit` nodes; the functions are composed once only while they
  // stay under node_limit / compose_once_fraction nodes. When null,
  // `why_not` (if given) says why.
  static std::unique_ptr<register_transition> compose(
      b_automaton& automaton, const std::string& watched_output,
      long node_limit = explore_parameters().node_limit,
      long compose_once_fraction = explore_parameters().compose_once_fraction,
      std::string* why_not = nullptr);
  ~register_transition();
  register_transition(const register_transition&) = delete;
  register_transition& operator=(const register_transition&) = delete;

  // A state is one character '0' or '1' per register, in register order.
  std::string initial_state() const;
  using state_visitor = std::function<void(const std::string&)>;
  // False when some input lets the watched output be 0 from the state;
  // otherwise visits each state the inputs lead to, once, unless an
  // earlier call visited the same set of states.
  bool expand(const std::string& state, const state_visitor& visit);

  enum class expansion { done, property_may_break, out_of_work };
  // As above, within `budget`, since one state may have more next states,
  // or a dearer set of them, than the exploration may afford: each state
  // visited is spent, and each cofactor step on n functions counts n steps
  // beside its diagram steps; the state may take no more than the budget's
  // state_allowance. out_of_work as soon as the budget's share is passed or
  // the state takes more than that, some of the next states visited or
  // none; the state then counts as not expanded. Polls for an interruption
  // at every step and visit.
  expansion expand(const std::string& state, const state_visitor& visit,
                   work_budget& budget);

private:
  struct parts;
  bool expand_state(const std::string& state, const state_visitor& visit);
  explicit register_transition(std::unique_ptr<parts> parts);
  std::unique_ptr<parts> parts_;
};
