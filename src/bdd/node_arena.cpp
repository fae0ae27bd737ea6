// Chunk growth of the node arena (see node_arena.h): chunks start small, so
// that a manager with a few nodes costs little, and double up to a bound.
#include "node_arena.h"

#include <algorithm>

void bdd_node_arena::add_chunk() {
  const size_t previous = chunks_.empty() ? 0 : size_t{32} << chunks_.size();
  const size_t nodes = std::min<size_t>(std::max<size_t>(64, previous), 1 << 16);
  // new[] of unsigned char, left uninitialised, is aligned for any
  // fundamental type.
  chunks_.emplace_back(new unsigned char[nodes * node_size_]);
  next_ = chunks_.back().get();
  left_ = nodes;
}
