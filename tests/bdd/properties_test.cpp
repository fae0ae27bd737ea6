// Random functions of up to eight variables, built from random expressions
// and checked against their truth tables: quantification, restriction by
// cubes and by arbitrary conditions, satisfying cubes, every cover method,
// prime and essential implicants, and printed covers read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bdd/vorbel_internal.h"
#include "truth_tables.h"

namespace {

using Table = std::vector<bool>;

// One random function: its handle and the truth table of the expression it
// was built from, computed without the engine over all the manager's
// variables, while the expression reads only the first ones.
struct Sample {
  bdd function;
  Table table;
};

class RandomFunctions {
public:
  RandomFunctions(vorbel_manager& m, int variables, uint32_t seed)
      : m_(m), variables_(variables), random_(seed) {}

  // Leaves only at depth 0 or now and then; binary connectives otherwise,
  // so that most functions read most of their variables.
  Sample next(int depth) {
    int choice = depth == 0 ? pick(3) : 3 + pick(9);
    if (choice == 0) {
      bool value = pick(2) == 1;
      return {value ? m_.Bdd_one() : m_.Bdd_zero(), Table(size(), value)};
    }
    if (choice <= 3) {
      int index = pick(variables_);
      Table table(size());
      for (size_t k = 0; k < size(); ++k) table[k] = k >> index & 1;
      return {m_.Bdd_var_by_index(index), table};
    }
    if (choice == 4) {
      Sample inner = next(depth - 1);
      inner.table.flip();
      return {m_.Bdd_not(inner.function), inner.table};
    }
    Sample left = next(depth - 1);
    Sample right = next(depth - 1);
    int connective = choice % 3;
    Table table(size());
    for (size_t k = 0; k < size(); ++k) {
      if (connective == 0) table[k] = left.table[k] && right.table[k];
      if (connective == 1) table[k] = left.table[k] || right.table[k];
      if (connective == 2) table[k] = left.table[k] != right.table[k];
    }
    if (connective == 0)
      return {m_.Bdd_and(left.function, right.function), table};
    if (connective == 1)
      return {m_.Bdd_or(left.function, right.function), table};
    return {m_.Bdd_xor(left.function, right.function), table};
  }

  // A cube: each variable fixed to 1, fixed to 0 or free.
  std::vector<int> literals() {
    std::vector<int> result(variables_);
    for (int& entry : result) entry = pick(3);
    return result;
  }

  size_t size() const { return size_t{1} << m_.var_count; }

private:
  int pick(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
  }

  vorbel_manager& m_;
  int variables_;
  std::mt19937 random_;
};

// Covers over one manager with a fixed number of variables.
class PropertiesTest : public ::testing::Test {
protected:
  void declare(int count) {
    variables = count;
    for (int i = 0; i < count; ++i) m.New_var_last("v" + std::to_string(i));
  }

  bool implies(const bdd& product, const Table& table) {
    for (uint64_t k = 0; k < table.size(); ++k)
      if (evaluate(product, k) && !table[k]) return false;
    return true;
  }

  // Every product is a cube implying the function, and together they are it.
  void expect_cover(const std::list<bdd>& cover, const Sample& f) {
    bdd covered = m.Bdd_zero();
    for (const bdd& product : cover) {
      // The cover of 0 may hold the constant 0, which is no cube.
      EXPECT_EQ(m.Bdd_is_cube(product), product == m.Bdd_zero() ? 0 : 1);
      EXPECT_TRUE(implies(product, f.table));
      covered = m.Bdd_or(covered, product);
    }
    EXPECT_EQ(truth_table(covered, variables), f.table);
  }

  // No literal of the product can be dropped.
  bool is_prime(const bdd& product, const Table& table) {
    for (int i = 0; i < variables; ++i) {
      bdd larger = m.Bdd_exist(product, m.Bdd_var_by_index(i));
      if (larger != product && implies(larger, table)) return false;
    }
    return true;
  }

  vorbel_manager m;
  int variables = 0;
};

// The sample count per variable count keeps the run short: method 2 walks
// a ternary tree of the variables.
const int kSamplesPerSize = 25;

TEST_F(PropertiesTest, QuantificationAndCubeRestriction) {
  declare(8);
  for (int n = 1; n <= 8; ++n) {
    RandomFunctions random(m, n, 100 + n);
    for (int s = 0; s < kSamplesPerSize; ++s) {
      Sample f = random.next(6);
      const Table& full = f.table;
      for (int i = 0; i < n; ++i) {
        Table expected(full.size());
        for (size_t k = 0; k < full.size(); ++k)
          expected[k] = full[k | size_t{1} << i] || full[k & ~(size_t{1} << i)];
        bdd canonical = from_table(m, expected, 8);
        EXPECT_EQ(m.Bdd_exist(f.function, m.Bdd_var_by_index(i)), canonical);
        EXPECT_EQ(m.Bdd_exist(f.function, m.Bdd_not(m.Bdd_var_by_index(i))),
                  canonical);
      }

      std::vector<int> literals = random.literals();
      literals.resize(8, 2);
      bdd cube = m.Literals_to_bdd(literals.data());
      Table cofactor(full.size());
      for (size_t k = 0; k < full.size(); ++k) {
        size_t fixed = k;
        for (int i = 0; i < 8; ++i) {
          if (literals[i] == 1) fixed |= size_t{1} << i;
          if (literals[i] == 0) fixed &= ~(size_t{1} << i);
        }
        cofactor[k] = full[fixed];
      }
      bdd restricted = m.Bdd_cube_reduce(f.function, cube);
      EXPECT_EQ(restricted, from_table(m, cofactor, 8));
      EXPECT_EQ(m.Bdd_reduce(f.function, cube), restricted);
      EXPECT_EQ(m.Bdd_cube_cofactor(f.function, cube), restricted);
      int link = 1;
      bdd_node* node = m.Bdd_cube_reduce(
          f.function.link_type(), f.function.node(), literals.data(), link);
      EXPECT_EQ(bdd(&m, link, node), restricted);

      std::vector<int> read_back(8);
      if (cube != m.Bdd_one()) {
        m.Bdd_to_literals(cube, read_back.data());
        EXPECT_EQ(read_back, literals);
      }
    }
  }
}

TEST_F(PropertiesTest, ReduceByAnyConditionImpliesTheFunctionInsideIt) {
  declare(8);
  for (int n = 1; n <= 8; ++n) {
    RandomFunctions random(m, n, 200 + n);
    for (int s = 0; s < kSamplesPerSize; ++s) {
      Sample f = random.next(6);
      Sample condition = random.next(4);
      bdd reduced = m.Bdd_reduce(f.function, condition.function);
      for (uint64_t k = 0; k < f.table.size(); ++k)
        if (condition.table[k] && evaluate(reduced, k)) {
          EXPECT_TRUE(f.table[k]) << "n=" << n << " s=" << s << " k=" << k;
        }
    }
  }
}

TEST_F(PropertiesTest, SatisfyingCubesImplyTheFunction) {
  declare(8);
  RandomFunctions random(m, 8, 300);
  for (int s = 0; s < 8 * kSamplesPerSize; ++s) {
    Sample f = random.next(6);
    bdd cube = m.Bdd_satisfy(f.function);
    bool zero = f.function == m.Bdd_zero();
    EXPECT_EQ(m.Bdd_is_cube(cube), zero ? 0 : 1);
    EXPECT_EQ(cube == m.Bdd_zero(), zero);
    if (!zero) {
      EXPECT_TRUE(implies(cube, f.table));
    }
  }
}

TEST_F(PropertiesTest, CoversOfEveryMethod) {
  declare(8);
  for (int n = 1; n <= 8; ++n) {
    RandomFunctions random(m, n, 400 + n);
    for (int s = 0; s < kSamplesPerSize; ++s) {
      Sample f = random.next(6);
      for (int method : {0, 1, 2, 3}) {
        std::list<bdd> cover;
        m.Bdd_sop(f.function, cover, method);
        SCOPED_TRACE("n=" + std::to_string(n) + " s=" + std::to_string(s) +
                     " method " + std::to_string(method));
        expect_cover(cover, f);
        if (method == 0) {
          for (auto a = cover.begin(); a != cover.end(); ++a)
            for (auto b = std::next(a); b != cover.end(); ++b)
              EXPECT_EQ(m.Bdds_excl(*a, *b), 1);
        }
        if (method == 1 && f.function.node() != bdd_state(m).one_node) {
          std::vector<bdd> products(cover.begin(), cover.end());
          for (size_t k = 0; k < products.size(); ++k) {
            EXPECT_TRUE(is_prime(products[k], f.table));
            bdd others = m.Bdd_zero();
            for (size_t j = 0; j < products.size(); ++j)
              if (j != k) others = m.Bdd_or(others, products[j]);
            EXPECT_NE(others, f.function);
          }
        }
      }
    }
  }
}

TEST_F(PropertiesTest, PrimeImplicantsAreAllThePrimes) {
  declare(5);
  for (int n = 1; n <= 5; ++n) {
    RandomFunctions random(m, n, 500 + n);
    for (int s = 0; s < kSamplesPerSize; ++s) {
      Sample f = random.next(6);
      if (f.function.node() == bdd_state(m).one_node) continue;
      // Every cube over the first n variables, by its literal array.
      std::set<bdd_node*> expected_nodes;
      std::set<std::pair<int, bdd_node*>> expected;
      size_t cubes = 1;
      for (int i = 0; i < n; ++i) cubes *= 3;
      for (size_t code = 0; code < cubes; ++code) {
        std::vector<int> literals(5, 2);
        size_t rest = code;
        for (int i = 0; i < n; ++i, rest /= 3) literals[i] = rest % 3;
        bdd cube = m.Literals_to_bdd(literals.data());
        if (implies(cube, f.table) && is_prime(cube, f.table))
          expected.insert({cube.link_type(), cube.node()});
      }
      std::list<bdd> primes;
      m.Bdd_prime_implicants(f.function, primes);
      std::set<std::pair<int, bdd_node*>> found;
      for (const bdd& p : primes) found.insert({p.link_type(), p.node()});
      EXPECT_EQ(found.size(), primes.size());
      EXPECT_EQ(found, expected) << "n=" << n << " s=" << s;

      // Essential: some point of the function lies in no other prime.
      std::list<bdd> essentials, others;
      m.Bdd_essential_implicants(f.function, essentials, others);
      EXPECT_EQ(essentials.size() + others.size(), primes.size());
      for (const bdd& p : essentials) {
        bool alone = false;
        for (uint64_t k = 0; k < f.table.size() && !alone; ++k) {
          if (!evaluate(p, k)) continue;
          alone = true;
          for (const bdd& q : primes)
            if (q != p && evaluate(q, k)) alone = false;
        }
        EXPECT_TRUE(alone);
      }
    }
  }
}

TEST_F(PropertiesTest, PrintedCoversReadBackAsTheFunction) {
  declare(8);
  RandomFunctions random(m, 8, 600);
  for (int s = 0; s < 4 * kSamplesPerSize; ++s) {
    Sample f = random.next(6);
    if (f.function.node() == bdd_state(m).one_node) continue;
    std::string text = m.Print_sop_to_String_pref_suff(" + ", " ", "!", "",
                                                       f.function, "", "", 1);
    EXPECT_EQ(sum(m, text), f.function) << text;
  }
}

}  // namespace
