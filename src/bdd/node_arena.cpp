// Chunk growth of the node arena (see node_arena.h): chunks start small, so
// that a manager with a few nodes costs little, and double up to a bound;
// each comes from the zeroed blocks (see zeroed_blocks.h), which align it on
// a cache line. A run asked to stop (run_interruption.h) is stopped here,
// where refused memory stops it too: an operation that builds nodes for a
// long time takes a chunk every 65,536 nodes at most.
#include "bdd/node_arena.h"

#include "run/run_interruption.h"

#include <algorithm>

bdd_node_arena::~bdd_node_arena() {
  for (const chunk& c : chunks_) bdd_release_block(c.block, c.bytes);
}

void bdd_node_arena::add_chunk() {
  throw_if_interrupted();
  if (cap_ != 0 && capacity_ >= cap_) throw bdd_node_cap_reached{};
  const size_t previous = chunks_.empty() ? 0 : size_t{32} << chunks_.size();
  size_t nodes = std::min<size_t>(std::max<size_t>(64, previous), 1 << 16);
  // Under a cap, the last chunk ends at it.
  if (cap_ != 0) nodes = std::min(nodes, cap_ - capacity_);
  // Nodes start on a cache-line boundary: a 64-byte node then sits in one
  // line.
  const size_t bytes = nodes * node_size_;
  chunks_.push_back(chunk{bdd_zeroed_block(bytes), bytes});
  capacity_ += nodes;
  next_ = static_cast<unsigned char*>(chunks_.back().block);
  left_ = nodes;
}
