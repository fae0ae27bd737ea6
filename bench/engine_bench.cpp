// Classic BDD workloads built with the engine: n-queens, the outputs of an
// n-bit adder, and a random 3-CNF conjunction. Each iteration starts from a
// fresh manager; the node counter is the size of its unique table at the end.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bdd/vorbel.h"

namespace {

// One variable per square, row by row; the conjunction of every queen
// constraint, built row after row.
bdd queens(vorbel_manager& m, int n) {
  std::vector<bdd> square;
  for (int i = 0; i < n * n; ++i)
    square.push_back(m.New_var_last("q" + std::to_string(i)));
  const auto at = [&](int row, int column) { return square[row * n + column]; };
  bdd result = m.Bdd_one();
  for (int row = 0; row < n; ++row) {
    bdd some = m.Bdd_zero();
    for (int column = 0; column < n; ++column)
      some = m.Bdd_or(some, at(row, column));
    result = m.Bdd_and(result, some);
    for (int column = 0; column < n; ++column) {
      // A queen on (row, column) excludes every square it attacks.
      bdd free = m.Bdd_one();
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
          if (r == row && c == column) continue;
          const bool attacked = r == row || c == column ||
                                r - c == row - column || r + c == row + column;
          if (attacked) free = m.Bdd_and(free, m.Bdd_not(at(r, c)));
        }
      }
      result = m.Bdd_and(result, m.Bdd_or(m.Bdd_not(at(row, column)), free));
    }
  }
  return result;
}

// Ripple-carry sum bits and carry out, operand bits interleaved a0 b0 a1 b1.
std::vector<bdd> adder(vorbel_manager& m, int bits) {
  std::vector<bdd> a, b;
  for (int i = 0; i < bits; ++i) {
    a.push_back(m.New_var_last("a" + std::to_string(i)));
    b.push_back(m.New_var_last("b" + std::to_string(i)));
  }
  std::vector<bdd> outputs;
  bdd carry = m.Bdd_zero();
  for (int i = 0; i < bits; ++i) {
    const bdd half = m.Bdd_xor(a[i], b[i]);
    outputs.push_back(m.Bdd_xor(half, carry));
    carry = m.Bdd_or(m.Bdd_and(a[i], b[i]), m.Bdd_and(half, carry));
  }
  outputs.push_back(carry);
  return outputs;
}

// 4.2 clauses per variable over `variables` variables, from a fixed seed.
bdd random_cnf(vorbel_manager& m, int variables) {
  std::vector<bdd> x;
  for (int i = 0; i < variables; ++i)
    x.push_back(m.New_var_last("x" + std::to_string(i)));
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> pick(0, variables - 1);
  const int clauses = variables * 42 / 10;
  bdd result = m.Bdd_one();
  for (int k = 0; k < clauses; ++k) {
    bdd clause = m.Bdd_zero();
    for (int literal = 0; literal < 3; ++literal) {
      const bdd v = x[pick(random)];
      clause = m.Bdd_or(clause, random() & 1 ? v : m.Bdd_not(v));
    }
    result = m.Bdd_and(result, clause);
  }
  return result;
}

void BM_Queens(benchmark::State& state) {
  size_t nodes = 0;
  for (auto _ : state) {
    vorbel_manager m;
    benchmark::DoNotOptimize(queens(m, static_cast<int>(state.range(0))));
    nodes = m.Node_count();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_Queens)->DenseRange(4, 8)->Unit(benchmark::kMillisecond);

void BM_Adder(benchmark::State& state) {
  size_t nodes = 0;
  for (auto _ : state) {
    vorbel_manager m;
    benchmark::DoNotOptimize(adder(m, static_cast<int>(state.range(0))));
    nodes = m.Node_count();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_Adder)->DenseRange(8, 14, 2)->Unit(benchmark::kMillisecond);

void BM_RandomCnf(benchmark::State& state) {
  size_t nodes = 0;
  for (auto _ : state) {
    vorbel_manager m;
    benchmark::DoNotOptimize(random_cnf(m, static_cast<int>(state.range(0))));
    nodes = m.Node_count();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_RandomCnf)->DenseRange(12, 24, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
