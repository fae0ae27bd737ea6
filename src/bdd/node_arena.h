// Storage of the nodes of a vorbel_manager: nodes are placed one after the
// other in chunks of fixed size and released together with the manager,
// since no node is ever freed earlier. Allocation is a pointer increment,
// and nodes built one after the other sit next to each other in memory.
#pragma once

#include <cstddef>
#include <vector>

#include "bdd/zeroed_blocks.h"

// Thrown where the node storage would grow past the nodes its owner allowed
// (vorbel_manager::Set_node_cap).
struct bdd_node_cap_reached {};

class bdd_node_arena {
public:
  explicit bdd_node_arena(size_t node_size) : node_size_(node_size) {}
  ~bdd_node_arena();
  bdd_node_arena(const bdd_node_arena&) = delete;
  bdd_node_arena& operator=(const bdd_node_arena&) = delete;

  // Suitably aligned room for one node.
  void* allocate() {
    if (left_ == 0) add_chunk();
    void* room = next_;
    next_ += node_size_;
    --left_;
    return room;
  }

  // Nodes past which the storage refuses to grow (0: no bound): the
  // allocation of one node more throws bdd_node_cap_reached instead of
  // adding a chunk. Set while the chunks hold fewer than `nodes`.
  void set_cap(size_t nodes) { cap_ = nodes; }

private:
  struct chunk {
    void* block;
    size_t bytes;
  };
  void add_chunk();

  size_t node_size_;
  std::vector<chunk> chunks_;
  unsigned char* next_ = nullptr;
  size_t left_ = 0;
  size_t capacity_ = 0;  // nodes the chunks hold
  size_t cap_ = 0;
};
