// Chunk growth of the node arena (see node_arena.h): chunks start small, so
// that a manager with a few nodes costs little, and double up to a bound;
// each is aligned on a cache line.
#include "node_arena.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr uintptr_t kLine = 64;
}

void bdd_node_arena::add_chunk() {
  const size_t previous = chunks_.empty() ? 0 : size_t{32} << chunks_.size();
  const size_t nodes = std::min<size_t>(std::max<size_t>(64, previous), 1 << 16);
  // Nodes start on a cache-line boundary: a 64-byte node then sits in one
  // line.
  chunks_.emplace_back(new unsigned char[nodes * node_size_ + kLine]);
  const uintptr_t start = reinterpret_cast<uintptr_t>(chunks_.back().get());
  next_ = chunks_.back().get() + ((kLine - start % kLine) % kLine);
  left_ = nodes;
}
