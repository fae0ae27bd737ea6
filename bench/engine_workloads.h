// The classic BDD workloads of the engine comparison, written once over an
// engine adapter so that orvane's engine and BuDDy build exactly the same
// functions in the same order over the same variable order.
//
// An adapter E provides a function type E::F and: begin(variables), which
// starts a fresh universe with that many variables in index order; var(i);
// one(); zero(); conj(f, g); disj(f, g); exclusive(f, g); negate(f); and
// node_count(f), the size of f's diagram, printed as a cross-check that
// both engines built the same function.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine_workloads {

// n-queens: one variable per square, row by row; each row holds a queen and
// a queen excludes every square it attacks. Rows are added one after the
// other, as in the classic example programs.
template <class E>
typename E::F queens(E& e, int n) {
  using F = typename E::F;
  e.begin(n * n);
  const auto at = [&](int row, int column) { return e.var(row * n + column); };
  F result = e.one();
  for (int row = 0; row < n; ++row) {
    F some = e.zero();
    for (int column = 0; column < n; ++column)
      some = e.disj(some, at(row, column));
    result = e.conj(result, some);
    for (int column = 0; column < n; ++column) {
      F free = e.one();
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
          if (r == row && c == column) continue;
          const bool attacked = r == row || c == column ||
                                r - c == row - column || r + c == row + column;
          if (attacked) free = e.conj(free, e.negate(at(r, c)));
        }
      }
      result = e.conj(result, e.disj(e.negate(at(row, column)), free));
    }
  }
  return result;
}

// Ripple-carry adder, operand bits interleaved a0 b0 a1 b1 ...; the result
// is the conjunction of sum bit equalities against a second adder built
// with the operands swapped (a miter that must be the constant one), so
// every output is built and compared.
template <class E>
typename E::F adder(E& e, int bits) {
  using F = typename E::F;
  e.begin(2 * bits);
  std::vector<F> a, b;
  for (int i = 0; i < bits; ++i) {
    a.push_back(e.var(2 * i));
    b.push_back(e.var(2 * i + 1));
  }
  const auto sums = [&](const std::vector<F>& x, const std::vector<F>& y) {
    std::vector<F> out;
    F carry = e.zero();
    for (int i = 0; i < bits; ++i) {
      const F half = e.exclusive(x[i], y[i]);
      out.push_back(e.exclusive(half, carry));
      carry = e.disj(e.conj(x[i], y[i]), e.conj(half, carry));
    }
    out.push_back(carry);
    return out;
  };
  const std::vector<F> first = sums(a, b);
  const std::vector<F> second = sums(b, a);
  F all = e.one();
  for (size_t i = 0; i < first.size(); ++i)
    all = e.conj(all, e.negate(e.exclusive(first[i], second[i])));
  // Keep the outputs in the result: the conjunction of the sum bits (the
  // carry out aside, which cannot hold with them).
  F outputs = e.one();
  for (int i = 0; i < bits; ++i) outputs = e.conj(outputs, first[i]);
  return e.conj(all, outputs);
}

// Random 3-CNF, 4.2 clauses per variable, from a fixed seed; the clauses are
// conjoined in order.
template <class E>
typename E::F random_cnf(E& e, int variables) {
  using F = typename E::F;
  e.begin(variables);
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> pick(0, variables - 1);
  const int clauses = variables * 42 / 10;
  F result = e.one();
  for (int k = 0; k < clauses; ++k) {
    F clause = e.zero();
    for (int literal = 0; literal < 3; ++literal) {
      const F v = e.var(pick(random));
      clause = e.disj(clause, (random() & 1) ? v : e.negate(v));
    }
    result = e.conj(result, clause);
  }
  return result;
}

struct workload {
  std::string name;
  int kind;  // 0 queens, 1 adder, 2 random 3-CNF
  int size;
};

inline std::vector<workload> all_workloads() {
  std::vector<workload> list;
  for (int n = 4; n <= 10; ++n)
    list.push_back({"queens-" + std::to_string(n), 0, n});
  for (int bits : {16, 32, 64, 128})
    list.push_back({"adder-" + std::to_string(bits), 1, bits});
  for (int v : {20, 30, 35, 40})
    list.push_back({"3cnf-" + std::to_string(v), 2, v});
  return list;
}

template <class E>
typename E::F run(E& e, const workload& w) {
  if (w.kind == 0) return queens(e, w.size);
  if (w.kind == 1) return adder(e, w.size);
  return random_cnf(e, w.size);
}

}  // namespace engine_workloads
