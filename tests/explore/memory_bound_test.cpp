// The memory the exploration counts against its bound: every block of
// operator new the process holds, whatever form allocated it, and the
// diagrams' blocks; so what reading left counts too, and every search stops
// at the bound before it adds anything.
#include "explore/exploration.h"
#include "product_reading.h"
#include "run/heap_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the compiler from leaving out an allocation it sees unused.
void keep(void* block) { asm volatile("" : : "g"(block) : "memory"); }

TEST(heap_count, each_form_of_new_is_counted_until_its_delete) {
  const int64_t before = heap_bytes_held;
  auto* one = new long(7);
  keep(one);
  const int64_t with_one = heap_bytes_held;
  delete one;
  const int64_t after_one = heap_bytes_held;
  // An array of plain values is deleted without its size.
  auto* plain = new int32_t[1000];
  keep(plain);
  const int64_t with_plain = heap_bytes_held;
  delete[] plain;
  const int64_t after_plain = heap_bytes_held;
  int64_t with_vector = 0;
  {
    std::vector<char> bytes(100000);
    with_vector = heap_bytes_held;
  }
  const int64_t after_vector = heap_bytes_held;

  EXPECT_GE(with_one - before, static_cast<int64_t>(sizeof(long)));
  EXPECT_GE(with_plain - before, 4000);
  EXPECT_GE(with_vector - before, 100000);
  EXPECT_EQ(after_one, before);
  EXPECT_EQ(after_plain, before);
  EXPECT_EQ(after_vector, before);
}

class counting_listener : public exploration_listener {
public:
  void violation(const shared_path&) override { ++count; }
  int count = 0;
};

std::string example(const std::string& name) {
  return std::string(ORVANE_SOURCE_DIR) + "/examples/" + name + ".blif";
}

// A bound already passed by what the run holds before the search: each
// search stops at once at the bound, having reached no state, unless the
// exploration is left room beyond what the run holds; with that room, or
// the default bound, the same search finishes.
TEST(memory_bound, what_the_run_holds_before_the_search_counts) {
  const std::unique_ptr<b_automaton> product = product_of_files(
      example("controller_binary"), example("controller_onehot"));
  ASSERT_NE(product, nullptr);
  const long held = bdd_block_bytes_held + heap_bytes_held;
  const struct {
    long limit;
    long room_per_held;
    bool stops;
  } bounds[] = {{explore_parameters().memory_limit, 0, false},
                {held, 0, true},
                {1, explore_parameters().room_per_held, false}};
  for (const search_kind kind :
       {search_kind::reference, search_kind::filtered, search_kind::case_count,
        search_kind::composed_count}) {
    for (const auto& bound : bounds) {
      SCOPED_TRACE(std::string(search_name(kind)) + ", bound " +
                   std::to_string(bound.limit) + ", room per byte held " +
                   std::to_string(bound.room_per_held));
      explore_parameters parameters;
      parameters.forced_search = kind;
      parameters.memory_limit = bound.limit;
      parameters.room_per_held = bound.room_per_held;
      counting_listener listener;
      const exploration_outcome found =
          explore_states(*product, "equiv", parameters, listener);
      EXPECT_EQ(found.stopped, bound.stops);
      EXPECT_EQ(found.memory_full, bound.stops);
      if (bound.stops) {
        EXPECT_EQ(found.state_count, 0);
      } else {
        EXPECT_GT(found.state_count, 0);
      }
    }
  }
}

}  // namespace
